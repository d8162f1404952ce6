/*
 * Checks the home scene and the loading screen at two levels. MainMenuSceneTest boots the whole
 * game on a prepared save and steps it to the home scene. HomeWorld has only an engine, a store
 * and the scene files, so its tests can load the home scene directly, swap in a changed scene or
 * put the loading screen in front of an empty one. Both use a manual clock and fixed steps, and
 * restore the shared clock afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/TemplateParser.h"
#include "engine/assets/TextFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Const.h"
#include "game/core/SingletonRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainMenuScene.h"
#include "game/model/UserModel.h"
#include "game/model/WeaponModel.h"
#include "game/ui/LoadingView.h"
#include "game/ui/UIMgr.h"
#include "tests/engine/platform/ScratchDirectory.h"

namespace armory {
namespace {

const engine::DateTime kStart = engine::DateTime::FromCivil(2024, 6, 1, 12, 0, 0);

MainMenuScene& HomeController() {
    engine::SceneObject* controller = engine::SceneObject::FindByName("MainMenu");
    EXPECT_NE(controller, nullptr);
    return *controller->GetComponent<MainMenuScene>();
}

// The real game from its boot screen, on a save that may be prepared beforehand.
class MainMenuSceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        m_Session.reset();
        engine::WallClock::Main() = m_SavedClock;
    }

    // A negative stamina prepares no save at all, as for a new player; zero or more writes a save
    // holding just that value. brokenSave comes first and ignores the stamina.
    void StartGame(int storedStamina = -1, bool brokenSave = false) {
        engine::WallClock::Main().SetManual(true);
        engine::WallClock::Main().Set(kStart);
        engine::Log::ClearMemory();
        if (brokenSave) {
            // The temporary stream is closed at the end of this statement, so the whole file is on
            // disk before the session opens it.
            std::ofstream(m_Scratch / GameSession::kSaveFileName, std::ios::binary) << std::string(5000, 'x');
        } else if (storedStamina >= 0) {
            // The store lives only in this block, so it is flushed and gone before the session
            // opens the same file.
            engine::KeyValueStore save;
            ASSERT_TRUE(save.Open(m_Scratch / GameSession::kSaveFileName));
            save.SetInt("m_Stamina", storedStamina);
            save.Flush();
        }
        m_Session = std::make_unique<GameSession>(GameSession::Options{m_Scratch.Path()});
        ASSERT_TRUE(m_Session->Start());
        for (int frame = 0; frame < 600 && m_Session->GetEngine().Scenes().ActiveSceneName() != "MainMenu";
             ++frame)
            m_Session->FixedFrame();
        ASSERT_EQ(m_Session->GetEngine().Scenes().ActiveSceneName(), "MainMenu");
        m_Session->FixedFrame();  // the scene's first frame
    }

    const engine::WallClock m_SavedClock = engine::WallClock::Main();
    engine::test::ScratchDirectory m_Scratch;
    std::unique_ptr<GameSession> m_Session;
};

TEST_F(MainMenuSceneTest, OpensTheTopBarOverTheBoardAndHandsTheBoardItsIcons) {
    StartGame();
    EXPECT_EQ(UIMgr::Instance().OpenViewNames(),
              (std::vector<std::string>{"PermanentView", "IdleWeaponView"}));
    const engine::SceneObject* topBar = engine::SceneObject::FindByName("PermanentView");
    const engine::SceneObject* board = engine::SceneObject::FindByName("IdleWeaponView");
    ASSERT_TRUE(topBar && board);
    EXPECT_EQ(topBar->Parent(), UIMgr::Instance().m_Second.Get()) << "the home scene's reward layer";
    EXPECT_EQ(topBar->Parent()->Name(), "m_Second");
    EXPECT_EQ(board->Parent()->Name(), "IdleWeaponViewParent");
    EXPECT_TRUE(GameManager::Instance().m_CanReport);
    EXPECT_FALSE(UserModel::Instance().NewInstal());
    EXPECT_FALSE(GameManager::Instance().Clacing) << "a new player starts with full stamina";

    const MainMenuScene& home = HomeController();
    const WeaponModel& weapons = WeaponModel::Instance();
    ASSERT_EQ(static_cast<int>(home.weapons.size()), weapons.WeaponCount());
    // Weapon IDs start at 1, and GetSprite takes the ID, not a position in the list.
    for (int id = 1; id <= weapons.WeaponCount(); ++id)
        EXPECT_EQ(home.GetSprite(id), "Sprites/Guns/" + weapons.GetWeaponById(id).GunModel());
}

TEST_F(MainMenuSceneTest, StartsTheStaminaCountdownWhenStaminaIsBelowTheCap) {
    StartGame(3);
    EXPECT_TRUE(GameManager::Instance().Clacing);
    const int before = GameManager::Instance().m_RecoverTime;
    // 61 fixed steps are just over one second, enough for exactly one tick of the countdown.
    for (int frame = 0; frame < 61; ++frame) m_Session->FixedFrame();
    EXPECT_EQ(GameManager::Instance().m_RecoverTime, before - 1);
}

// The engine with a fresh save and the scene files, but no boot scene.
class HomeWorld : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::Log::ClearMemory();
        engine::WallClock::Main().SetManual(true);
        engine::WallClock::Main().Set(kStart);
        ASSERT_TRUE(m_Store.Open(m_Scratch / "save.db"));
        m_Engine.SetStore(&m_Store);
        engine::SceneFiles::Install(m_Engine.Scenes());
        // No boot scene runs here, so the event system is made by hand and kept across the scene
        // loads that follow.
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::EventSystem>();
        engine::SceneObject::DontDestroyOnLoad(events);
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        Const::ResetToBuiltIns();
        engine::WallClock::Main() = m_SavedClock;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_Engine.StepFixed();
    }
    std::string ActiveScene() { return m_Engine.Scenes().ActiveSceneName(); }

    const engine::WallClock m_SavedClock = engine::WallClock::Main();
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
    engine::Engine m_Engine;
};

using MainMenuSceneDirectTest = HomeWorld;

TEST_F(MainMenuSceneDirectTest, LoadsTheDefaultsOnlyWhenTheBootSceneDidNot) {
    for (const bool booted : {false, true}) {
        SCOPED_TRACE(booted ? "after the boot scene" : "started at home");
        Const::isInit = booted;
        // A marker value: loading the defaults replaces it with the table's 5, so a 99 that
        // survives shows that nothing was loaded.
        Const::Default_OnceGameStamina = 99;  // not what the table says
        m_Engine.Scenes().LoadScene("MainMenu");
        Frames(2);
        ASSERT_EQ(ActiveScene(), "MainMenu");
        EXPECT_EQ(Const::Default_OnceGameStamina, booted ? 99 : 5);
        EXPECT_EQ(Const::isInit, booted) << "only the boot scene marks the defaults loaded";
        EXPECT_EQ(UIMgr::Instance().OpenViewNames(),
                  (std::vector<std::string>{"PermanentView", "IdleWeaponView"}));
    }
}

TEST_F(MainMenuSceneDirectTest, IconsFollowTheGunOrderWhateverOrderTheSceneListsThem) {
    const std::optional<std::string> text = engine::ReadTextFile(engine::SceneFiles::File("MainMenu"));
    ASSERT_TRUE(text);
    nlohmann::json scene = nlohmann::json::parse(*text);
    for (nlohmann::json& root : scene["roots"])
        for (nlohmann::json& component : root["components"])
            if (component["type"] == "MainMenuScene") {
                std::vector<std::string> icons = component["m_AllGuns"];
                std::reverse(icons.begin(), icons.end());
                // The list now holds 41 entries with the guns in reverse, Gun_40 first. The home
                // scene must drop the stray icon and still give ID 1 the sprite Gun_01.
                icons.insert(icons.begin() + 5, "Sprites/UI/icon_gold");  // not a gun: left out
                component["m_AllGuns"] = icons;
            }
    engine::LoadResult<engine::Template> shuffled =
        engine::TemplateParser::ParseScene(scene.dump(), "shuffled MainMenu", "MainMenu");
    ASSERT_TRUE(shuffled) << shuffled.Error();
    // The builder refers to the parsed scene, so that must stay alive until the load below has
    // run. Each built root is then moved into the scene, which takes over its ownership.
    m_Engine.Scenes().RegisterBuilder("MainMenu", [&shuffled](engine::Scene& home) {
        for (std::unique_ptr<engine::SceneObject>& root : engine::BuildDetached(shuffled.Value()))
            home.AdoptRoot(std::move(root));
    });

    m_Engine.Scenes().LoadScene("MainMenu");
    Frames(2);

    const MainMenuScene& home = HomeController();
    ASSERT_EQ(home.weapons.size(), 40u);
    for (int id = 1; id <= 40; ++id) {
        char expected[32];
        // The number is padded to two digits, so ID 7 expects Gun_07.
        std::snprintf(expected, sizeof expected, "Sprites/Guns/Gun_%02d", id);
        EXPECT_EQ(home.GetSprite(id), expected);
    }
}

// The loading screen in front of an empty stand-in scene.
class LoadingTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        m_Engine.Scenes().RegisterBuilder("Target", [](engine::Scene&) {});
    }
    Loading& Open() {
        UIBase* view = UIMgr::Instance().LoadUIByName("Loading", nullptr, false);
        EXPECT_NE(view, nullptr);
        m_View = dynamic_cast<Loading*>(view);
        m_View->Show(std::string("Target"));
        return *m_View.Get();
    }
    // Reads the percentage from the label and insists on a whole number: in "45%" stoi uses 2
    // characters and the sign makes 3, the full length. For "45.5%" it would stop after 2 of 5 and
    // the check would fail.
    int Shown() const {
        const std::string& text = m_View->loadingText->String();
        EXPECT_EQ(text.back(), '%') << text;
        std::size_t digits = 0;
        const int value = std::stoi(text, &digits);
        EXPECT_EQ(digits + 1, text.size()) << "whole numbers only: " << text;
        return value;
    }

    // Becomes empty once the view is destroyed along with its scene, which is how the tests notice
    // the switch.
    engine::Ref<Loading> m_View;
};

TEST_F(LoadingTest, FillsTheBarTwoPointsAFrameAndLetsTheSceneInAtAHundred) {
    Loading& loading = Open();
    EXPECT_TRUE(engine::Log::Contains("loadAsync = Target"));
    std::vector<int> shown;
    // The view disappears within the frame that switches the scene, so it is tested again after
    // each step before being read. The limit of 200 ends the loop if the switch never comes.
    while (m_View && shown.size() < 200) {
        Frames(1);
        if (!m_View) break;
        ASSERT_NE(ActiveScene(), "Target") << "the scene came in before the bar was full";
        shown.push_back(Shown());
        // The marker moves in step with the bar. Between -400 and 400, a bar at 98 puts it at -400
        // + 800 * 0.98 = 384.
        const float x = loading.rotateObj->GetNode().LocalPosition().x;
        EXPECT_NEAR(x, loading.startPos.x + (loading.endPos.x - loading.startPos.x) * shown.back() / 100.0f,
                    0.01f);
        EXPECT_FLOAT_EQ(loading.loadingSlider->FillAmount(), shown.back() / 100.0f);
    }
    EXPECT_EQ(ActiveScene(), "Target");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]);
        EXPECT_LE(shown[i] - shown[i - 1], 2);
    }
    EXPECT_EQ(shown.back(), 98) << "the frame that reaches 100 also switches the scene";
}

TEST_F(LoadingTest, NeverRunsAheadOfASlowLoad) {
    // Slows the load so that it, and not the two points a frame, sets the pace. Left to itself the
    // bar would be full after about 50 frames.
    m_Engine.Scenes().SetBackgroundLoadFrames(200);
    Loading& loading = Open();
    for (int frame = 0; frame < 101; ++frame) {
        // Taken before the frame, because the bar drawn in that frame may run at most one point
        // ahead of it. Without a load operation the progress counts as 0.
        const float progress = loading.asyncOperation ? loading.asyncOperation->Progress() : 0.0f;
        Frames(1);
        EXPECT_LE(Shown(), static_cast<int>(progress * 100.0f) + 1);
    }
    EXPECT_FLOAT_EQ(loading.startPos.x, -400.0f) << "half the bar's width";
    EXPECT_FLOAT_EQ(loading.endPos.x, 400.0f);
    // About half of the 200 load frames have run, and progress stands at 0.45, not 0.5. The bar
    // shows the same 45.
    EXPECT_NEAR(loading.asyncOperation->Progress(), 0.45f, 0.01f);
    EXPECT_NEAR(Shown(), 45, 1);
    EXPECT_NE(ActiveScene(), "Target");
}

// Looks only at the last 200 log lines, so the tests call it soon after the home scene has opened.
int ToastsOfFreshSave() {
    const std::vector<std::string> lines = engine::Log::Recent(200);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(std::string("Toast: ") + MainMenuScene::kFreshSaveToast) != std::string::npos;
    }));
}

TEST_F(MainMenuSceneTest, AFreshGameAfterAnUnreadableSaveSaysSoOnce) {
    StartGame(-1, true);
    // The unreadable file does not stop the start: the game reaches the home scene and tells the
    // player there.
    EXPECT_EQ(ToastsOfFreshSave(), 1);
    // Back on the home screen later in the run: not again.
    m_Session->GetEngine().Scenes().LoadScene("MainMenu");
    for (int frame = 0; frame < 3; ++frame) m_Session->FixedFrame();
    EXPECT_EQ(ToastsOfFreshSave(), 1);
}

TEST_F(MainMenuSceneTest, AReadableSaveStartsWithoutThatNotice) {
    StartGame(5);
    EXPECT_EQ(ToastsOfFreshSave(), 0);
}

}  // namespace
}  // namespace armory
