#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/ads/SDKMgr.h"
#include "game/core/SingletonRegistry.h"
#include "game/ui/UIMgr.h"
#include "tests/engine/assets/TestAssetFolder.h"
#include "tests/game/ui/ProbeView.h"

namespace armory::test {

// What a scene controller sets up for the views: an event system and a canvas with the layers
// UIHide, UIActive and UIFirst, handed to the view manager by HandToManager().
struct SceneCanvas {
    SceneCanvas() {
        m_Canvas.AddComponent<engine::RectTransform>();
        m_Canvas.AddComponent<engine::Canvas>();
        m_Canvas.AddComponent<engine::CanvasScaler>();
    }
    void HandToManager() { UIMgr::Instance().SetCanvas(&m_Canvas, &m_UIHide, &m_UIActive, &m_UIFirst); }

    engine::EventSystem& m_Events =
        engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::SceneObject& m_Canvas = engine::SceneObject::Create("Canvas");
    engine::SceneObject& m_UIHide = engine::SceneObject::Create("UIHide", &m_Canvas.GetNode());
    engine::SceneObject& m_UIActive = engine::SceneObject::Create("UIActive", &m_Canvas.GetNode());
    engine::SceneObject& m_UIFirst = engine::SceneObject::Create("UIFirst", &m_Canvas.GetNode());
};

// The window point at the middle of a UI object.
inline engine::Vector2 ScreenCentre(const engine::SceneObject& object) {
    return engine::RectTransform::FrameOf(object).ScreenBounds().Center();
}

// Press and release at a window point: two frames, the click in the second.
inline void TapAt(engine::Engine& engine, engine::Vector2 at) {
    engine.GetInput().QueuePointerDown(at);
    engine.StepFixed();
    engine.GetInput().QueuePointerUp(at);
    engine.StepFixed();
}

// A headless game at the phone size with a scene canvas and an asset folder of its own: probe
// views are written into it, shipped templates copied in by name. The view manager is made in
// SetUp (after every fixture member) and has had its first frame when a test starts.
class ViewTestWorld : public ::testing::Test {
protected:
    ViewTestWorld() {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        SingletonRegistry::ResetAll();
        engine::Log::ClearMemory();
        ProbeView::Log().clear();
        ProbeView::OnBack() = nullptr;
    }
    ~ViewTestWorld() override {
        ProbeView::OnBack() = nullptr;
        SDKMgr::SetToastPresenter(nullptr);
        SingletonRegistry::ResetAll();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    void SetUp() override {
        m_Scene.HandToManager();
        Frames(1);
    }

    static UIMgr& Manager() { return UIMgr::Instance(); }

    // A probe view "UI/<name>": a full-screen panel with btnA on the left half, btnB on the right.
    void WriteProbeView(const std::string& name) const {
        m_Assets.WriteTemplate("UI/" + name, R"({ "name": ")" + name + R"(",
          "components": [ { "type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1] },
            { "type": "ProbeView", "UI": "Panel", "btnA": "Panel/btnA", "btnB": "Panel/btnB" } ],
          "children": [ { "name": "Panel", "children": [
            { "name": "btnA", "components": [
                { "type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [0.5, 1] },
                { "type": "Image" }, { "type": "Button" } ] },
            { "name": "btnB", "components": [
                { "type": "RectTransform", "m_AnchorMin": [0.5, 0], "m_AnchorMax": [1, 1] },
                { "type": "Image" }, { "type": "Button" } ] } ] } ] })");
    }
    // Puts the shipped template at path into this test's asset folder.
    void CopyShipped(const std::string& path) const {
        std::ifstream in(m_ShippedResources / (path + ".json"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty()) << path;
        m_Assets.WriteTemplate(path, text.str());
    }

    // Opens a probe view through the manager, under UIActive unless told otherwise.
    ProbeView* Open(const std::string& name, engine::SceneObject* parent = nullptr) {
        return dynamic_cast<ProbeView*>(Manager().LoadUIByName(name, parent ? parent : &m_UIActive, false));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_Engine.StepFixed();
    }
    // Steps frames until at least seconds of real time have passed.
    void RunFor(double seconds) {
        const double until = m_Engine.GetTime().unscaledTime + seconds - 1e-6;
        while (m_Engine.GetTime().unscaledTime < until) m_Engine.StepFixed();
    }
    // One frame in which the back key goes down.
    void BackKey() {
        m_Engine.GetInput().QueueKeyDown(engine::Key::Escape);
        Frames(1);
        m_Engine.GetInput().QueueKeyUp(engine::Key::Escape);
    }
    void Tap(engine::Vector2 at) { TapAt(m_Engine, at); }
    static engine::Vector2 CentreOf(const engine::SceneObject& object) { return ScreenCentre(object); }
    static std::vector<std::string> TakeLog() { return std::exchange(ProbeView::Log(), {}); }

    // Captured before the test folder takes over the asset root.
    const std::filesystem::path m_ShippedResources = engine::AssetPaths::ResourcesDir();
    engine::test::TestAssetFolder m_Assets;
    engine::Engine m_Engine;
    SceneCanvas m_Scene;
    engine::EventSystem& m_Events = m_Scene.m_Events;
    engine::SceneObject& m_Canvas = m_Scene.m_Canvas;
    engine::SceneObject& m_UIHide = m_Scene.m_UIHide;
    engine::SceneObject& m_UIActive = m_Scene.m_UIActive;
    engine::SceneObject& m_UIFirst = m_Scene.m_UIFirst;
};

}  // namespace armory::test
