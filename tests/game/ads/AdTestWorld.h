#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/ads/AdBridge.h"
#include "game/ads/AdService.h"
#include "game/ads/AdSettings.h"
#include "game/ads/SDKMgr.h"
#include "game/ads/sdk/FullScreenAdOverlay.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/core/SingletonRegistry.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory::test {

// A headless game with a fresh save, a manual wall clock and the fixed step, in which the ad
// service can be started and driven frame by frame. It records the wait-overlay broadcasts.
class AdTestWorld : public ::testing::Test {
protected:
    static inline const engine::DateTime kStart = engine::DateTime::FromCivil(2024, 5, 1, 10, 0, 0);

    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::Log::ClearMemory();
        ASSERT_TRUE(m_Store.Open(SaveFile()));
        m_Engine.SetStore(&m_Store);
        engine::WallClock::Main().SetManual(true);
        engine::WallClock::Main().Set(kStart);
        engine::Application::Main().SetUrlOpener([this](const std::string& url) {
            m_OpenedUrls.push_back(url);
            return true;
        });
        engine::SceneObject& watcher = engine::SceneObject::Create("WaitWatcher");
        engine::SceneObject::DontDestroyOnLoad(watcher);
        Dispatcher::Instance().AddObserver(
            watcher, EventName::UI_ShowOrHideWait, [this](EventRecord* record) {
                m_WaitEvents.push_back(dynamic_cast<Dispatcher::Param&>(*record).intValue);
            });
    }

    void TearDown() override {
        SDKMgr::WatchVideoClose.Remove(this);
        SDKMgr::WatchVideoSuss.Remove(this);
        SingletonRegistry::ResetAll();
        engine::WallClock::Main() = m_SavedClock;
        engine::Application::Main() = m_SavedApplication;
    }

    std::filesystem::path SaveFile() const { return m_Scratch / "save.db"; }

    void StartService() { AdService::Start(m_Scratch.Path()); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_Engine.StepFixed();
    }
    // Steps frames until at least seconds of game time have passed.
    void RunFor(double seconds) {
        const double until = m_Engine.GetTime().time + seconds - 1e-6;
        while (m_Engine.GetTime().time < until) m_Engine.StepFixed();
    }
    // Steps frames until done() holds or maxSeconds have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        const double until = m_Engine.GetTime().time + maxSeconds;
        while (!done()) {
            if (m_Engine.GetTime().time >= until) return false;
            m_Engine.StepFixed();
        }
        return true;
    }
    double Now() { return m_Engine.GetTime().time; }

    static AdBridge& Bridge() { return *AdBridge::Instance(); }
    static FullScreenAdOverlay* Overlay() { return FullScreenAdOverlay::Current(); }
    // Everything in the log kept in memory.
    static std::vector<std::string> LogLines() { return engine::Log::Recent(engine::Log::kMemoryLines); }

    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
    std::vector<int> m_WaitEvents;
    std::vector<std::string> m_OpenedUrls;

private:
    const engine::WallClock m_SavedClock = engine::WallClock::Main();
    const engine::Application m_SavedApplication = engine::Application::Main();
};

}  // namespace armory::test
