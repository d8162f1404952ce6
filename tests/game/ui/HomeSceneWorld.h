#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLocator.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIMgr.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory::test {

// The real game on a fresh save, walked through the boot screen into the home scene, with a
// manual wall clock and a link opener that only records. Relaunch() starts the game again on the
// same save, as the driver's restart and kill do.
class HomeSceneWorld : public ::testing::Test {
protected:
    static inline const engine::DateTime kStart = engine::DateTime::FromCivil(2026, 3, 1, 8, 0, 0);

    void SetUp() override {
        engine::WallClock::Main().SetManual(true);
        engine::WallClock::Main().Set(kStart);
        engine::Application::Main().SetUrlOpener([this](const std::string& url) {
            m_OpenedUrls.push_back(url);
            return true;
        });
        Launch();
    }
    void TearDown() override {
        m_Session.reset();
        engine::WallClock::Main() = m_SavedClock;
        engine::Application::Main() = m_SavedApplication;
    }

    void Launch() {
        engine::Log::ClearMemory();
        m_Session = std::make_unique<GameSession>(GameSession::Options{m_Scratch.Path()});
        ASSERT_TRUE(m_Session->Start());
        for (int frame = 0; frame < 600 && Engine().Scenes().ActiveSceneName() != "MainMenu"; ++frame)
            Frames(1);
        ASSERT_EQ(Engine().Scenes().ActiveSceneName(), "MainMenu");
        Frames(2);
    }
    // kill: the app dies inside the next frame, losing that frame's writes.
    void Relaunch(bool kill = false) {
        if (kill)
            m_Session->Kill();
        else
            m_Session->Quit();
        m_Session.reset();
        Launch();
    }

    engine::Engine& Engine() { return m_Session->GetEngine(); }
    void Frames(int n) {
        for (int i = 0; i < n && !m_Session->Ended(); ++i) m_Session->FixedFrame();
    }
    void RunFor(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Opens a view the way its button does, under the active layer, and lets it run its first frame.
    template <class View>
    View& Open(const std::string& name, std::optional<int> showArgument = std::nullopt) {
        UIMgr& manager = UIMgr::Instance();
        UIBase* view = manager.LoadUIByName(name, manager.m_UIActive.Get(), false);
        EXPECT_NE(view, nullptr) << name;
        if (showArgument) view->Show(*showArgument);
        Frames(1);
        return dynamic_cast<View&>(*view);
    }
    // Clicks the button and waits out the press animation.
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Invoke();
        RunFor(0.2);
    }
    static bool IsOpen(const std::string& view) {
        for (const std::string& open : UIMgr::Instance().OpenViewNames())
            if (open == view) return true;
        return false;
    }
    static int LogCount(const std::string& text) {
        int count = 0;
        for (const std::string& line : engine::Log::Recent(engine::Log::kMemoryLines))
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    const engine::WallClock m_SavedClock = engine::WallClock::Main();
    const engine::Application m_SavedApplication = engine::Application::Main();
    engine::test::ScratchDirectory m_Scratch;
    std::unique_ptr<GameSession> m_Session;
    std::vector<std::string> m_OpenedUrls;
};

}  // namespace armory::test
