/*
 * Tests the reward pop-up from opening to claim: which text and picture a reward type shows, and
 * what the claim button sets off. A test fills an AssetChangeArgs, OpenPopUp() loads the view and
 * passes them to Show(), and Claim() taps the button. Observed dispatcher events land in m_Heard,
 * where a close action can add its own entry, so one list proves the order. SetUp() attaches the
 * save and copies the shipped templates into the test's asset folder before the base fixture makes
 * the view manager and runs the first frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/model/PrefsStore.h"
#include "game/model/UserModel.h"
#include "game/ui/WindowsView.h"
#include "tests/engine/platform/ScratchDirectory.h"
#include "tests/game/ui/ViewTestWorld.h"

namespace armory {
namespace {

using engine::SceneObject;

constexpr AssetTypes kUnknownType = static_cast<AssetTypes>(9);

// Constructed before the view world and gone after it, so the engine never outlives its save.
struct SaveHolder {
    SaveHolder() { EXPECT_TRUE(m_Store.Open(m_Scratch / "save.db")); }
    // Declared before the store, so it is destroyed after it and the directory outlives the open
    // save.
    engine::test::ScratchDirectory m_Scratch;
    engine::KeyValueStore m_Store;
};

class WindowsViewTest : public SaveHolder, public test::ViewTestWorld {
protected:
    void SetUp() override {
        m_Engine.SetStore(&m_Store);
        for (const char* path : {"UI/WindowsView", "UI/WindowsView_Box", "Audio/ui_button"})
            CopyShipped(path);
        const std::filesystem::path datas = engine::AssetPaths::StreamingAssetsDir() / "Datas";
        // copy_file() does not create missing folders, so the target folder has to come first.
        std::filesystem::create_directories(datas);
        std::filesystem::copy_file(m_ShippedResources.parent_path() / "StreamingAssets/Datas/WeaponData.txt",
                                   datas / "WeaponData.txt");
        ViewTestWorld::SetUp();
        for (const char* event :
             {EventName::UI_UpdateDiamond, EventName::UI_UpdateStamina, EventName::LOGIN}) {
            // event is captured by value because the loop variable has moved on by the time the
            // callback runs.
            Dispatcher::getInstance().AddObserver(m_Observer, event, [this, event](EventRecord* record) {
                // The cast gives null for other record types and for a null record, so those are
                // stored by event name alone; a login adds its type after a colon.
                const auto* login = dynamic_cast<LoginArgs*>(record);
                m_Heard.push_back(login ? std::string(event) + ":" +
                                              std::to_string(static_cast<int>(login->loginType))
                                        : std::string(event));
            });
        }
    }

    WindowsView& OpenPopUp(const char* name = "WindowsView") {
        auto* view = dynamic_cast<WindowsView*>(Manager().LoadUIByName(name, &m_UIActive, false));
        EXPECT_NE(view, nullptr);
        m_PopUp = view;
        return *view;
    }
    WindowsView& OpenPopUp(const AssetChangeArgs& args, const char* name = "WindowsView") {
        WindowsView& view = OpenPopUp(name);
        view.Show(args);
        return view;
    }
    // Close() takes effect at the end of a frame, so one is stepped here; the next case then
    // starts with a fresh pop-up.
    void ClosePopUp() {
        m_PopUp->Close();
        Frames(1);
    }
    // Paths are relative to Panel. An empty path is used for the panel itself, to walk its
    // children.
    SceneObject& Widget(const std::string& path) const {
        SceneObject* widget = m_PopUp->GetSceneObject().FindChild("Panel/" + path);
        EXPECT_NE(widget, nullptr) << path;
        return *widget;
    }
    std::string TextOf(const std::string& path) const {
        return Widget(path).GetComponent<engine::Text>()->String();
    }
    // The reward pictures that show, in layout order.
    std::vector<std::string> ShownPictures() const {
        std::vector<std::string> shown;
        // Pictures may share a name, as the three gun icons do, so the list can hold duplicates
        // and a single entry means that exactly one is active.
        for (const auto& child : Widget("").Children())
            if (child->Name().starts_with("img") && child->ActiveSelf()) shown.push_back(child->Name());
        return shown;
    }
    // The click comes in the second of the tap's two frames and the pop-up is gone at the end of
    // that frame, so callers can check m_PopUp right after.
    void Claim() { Tap(CentreOf(Widget("btnClaim"))); }

    SceneObject& m_Observer = SceneObject::Create("Observer");
    std::vector<std::string> m_Heard;
    // Turns false once the view is destroyed, which is how the tests see that it closed.
    engine::Ref<WindowsView> m_PopUp;
};

AssetChangeArgs Reward(AssetTypes type) {
    AssetChangeArgs args;
    args.m_AssetTypes = type;
    return args;
}

TEST_F(WindowsViewTest, ShowsTheAmountAndPictureOfEachRewardType) {
    struct Case {
        AssetTypes type;
        int changeNum;
        int intValue;
        std::string showNum;
        std::string text;
        std::string picture;
    };
    // The text comes from a different field by type: Diamond, Stamina and Box use the change
    // amount, Gold the ready-made text, and Gun the level in intValue, with X3 although its amount
    // is 0. A Box amount of 2 is expected as X 6, not X 2.
    const Case cases[] = {
        {AssetTypes::Diamond, 5, 0, "", "X 5", "imgRewardDiamond"},
        {AssetTypes::Stamina, 10, 0, "", "X 10", "imgRewardTili"},
        {AssetTypes::Box, 2, 0, "", "X 6", "imgRewardBox"},
        {AssetTypes::Gold, 0, 0, "1.5k", "+1.5k", "imgCoins"},
        {AssetTypes::Gun, 0, 5, "", "LV. 5 X3", "imgRewardQiang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        AssetChangeArgs args = Reward(c.type);
        args.m_ChangeNuml = c.changeNum;
        args.intValue = c.intValue;
        args.showNum = c.showNum;
        OpenPopUp(args);
        EXPECT_EQ(TextOf("txtNum"), c.text);
        EXPECT_TRUE(Widget("txtNum").ActiveSelf());
        EXPECT_EQ(ShownPictures(), std::vector<std::string>{c.picture});
        ClosePopUp();
    }
}

TEST_F(WindowsViewTest, AGunRewardShowsTheFirstOfThreeIconsOfItsLevel) {
    // Level 7 must give Gun_07, so the sprite name pads the level to two digits. All three icons
    // get the sprite, but just the first is active.
    OpenPopUp([] {
        AssetChangeArgs args = Reward(AssetTypes::Gun);
        args.intValue = 7;
        return args;
    }());
    std::vector<bool> shown;
    for (const auto& child : Widget("").Children()) {
        if (child->Name() != "imgRewardQiang") continue;
        EXPECT_EQ(child->GetComponent<engine::Image>()->Sprite(), "Sprites/Guns/Gun_07");
        shown.push_back(child->ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
}

// A gift carries two amounts, so labels inside its own picture show them and txtNum is switched
// off.
TEST_F(WindowsViewTest, AGiftShowsDiamondsAndStaminaInsteadOfTheAmount) {
    AssetChangeArgs args = Reward(AssetTypes::Gift);
    args.diamond = 7;
    args.stamina = 3;
    OpenPopUp(args);
    EXPECT_FALSE(Widget("txtNum").ActiveSelf());
    EXPECT_EQ(ShownPictures(), std::vector<std::string>{"imgRewardGift"});
    EXPECT_EQ(TextOf("imgRewardGift/Reward_Diamond/txtDiamond"), "X 7");
    EXPECT_EQ(TextOf("imgRewardGift/Reward_Stemina/txtStemina"), "X 3");
}

TEST_F(WindowsViewTest, AnUnknownTypeKeepsTheLayoutAndStillCloses) {
    // This first pop-up never gets a Show(), so it records what the untouched template looks like.
    OpenPopUp();
    const std::vector<std::string> laidOutPictures = ShownPictures();
    const std::string laidOutText = TextOf("txtNum");
    ClosePopUp();

    AssetChangeArgs args = Reward(kUnknownType);
    // A non-zero amount, so the text would change if the unknown type fell into a branch that
    // shows the amount.
    args.m_ChangeNuml = 40;
    int closed = 0;
    args.closeAction = [&closed] { ++closed; };
    OpenPopUp(args);
    EXPECT_EQ(ShownPictures(), laidOutPictures);
    EXPECT_EQ(TextOf("txtNum"), laidOutText);
    Claim();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(m_PopUp);
    EXPECT_TRUE(m_Heard.empty());
}

TEST_F(WindowsViewTest, ClaimRefreshesWhatTheRewardTouchesThenRunsTheCloseActionAndCloses) {
    struct Case {
        AssetTypes type;
        std::vector<std::string> heard;
    };
    // Gold and Gun raise none of the observed events, so just the close action is expected. Box is
    // left out because its claim can also report a LOGIN event, which has its own test.
    const Case cases[] = {
        {AssetTypes::Diamond, {"UI_UpdateDiamond"}},
        {AssetTypes::Stamina, {"UI_UpdateStamina"}},
        {AssetTypes::Gift, {"UI_UpdateDiamond", "UI_UpdateStamina"}},
        {AssetTypes::Gold, {}},
        {AssetTypes::Gun, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        m_Heard.clear();
        AssetChangeArgs args = Reward(c.type);
        args.intValue = 3;
        int closed = 0;
        // The refresh comes first, so the action sees the displays already updated.
        args.closeAction = [this, &closed] {
            ++closed;
            m_Heard.push_back("closeAction");
        };
        OpenPopUp(args);
        Claim();
        std::vector<std::string> expected = c.heard;
        expected.push_back("closeAction");
        EXPECT_EQ(m_Heard, expected);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(m_PopUp) << "still open after the claim frame";
    }
}

TEST_F(WindowsViewTest, ClaimingTheFirstFreeBoxReportsItOnceAndClearsTheFlag) {
    ASSERT_TRUE(UserModel::Instance().FirstClickBoxFree());
    const std::string firstFreeBox =
        "LOGIN:" + std::to_string(static_cast<int>(LoginType::FirstClickBoxFree));
    // The second round claims a box with the flag already cleared and must add nothing to m_Heard,
    // hence the single entry expected below.
    for (int box = 0; box < 2; ++box) {
        OpenPopUp(Reward(AssetTypes::Box), "WindowsView_Box");
        EXPECT_EQ(ShownPictures(), std::vector<std::string>{"imgRewardBox"});
        Claim();
        EXPECT_FALSE(m_PopUp);
    }
    EXPECT_EQ(m_Heard, std::vector<std::string>{firstFreeBox});
    EXPECT_FALSE(UserModel::Instance().FirstClickBoxFree());
    // The default passed is true, so a flag that was never written to the save would fail here.
    EXPECT_FALSE(PrefsStore::GetBool("m_FirstClickBoxFree", true));
}

TEST_F(WindowsViewTest, TheBackKeyDoesNothingWhileThePopUpIsOpen) {
    WriteProbeView("Below");
    ASSERT_NE(Open("Below"), nullptr);
    Frames(1);
    OpenPopUp(Reward(AssetTypes::Diamond));
    // A view can take over the back key one frame late, so this step makes sure the press is not
    // still meant for the view below.
    Frames(1);
    TakeLog();
    BackKey();
    // Closing is deferred, so the extra frames give an unwanted close time to show.
    Frames(2);
    EXPECT_TRUE(m_PopUp);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{}) << "the back key reached the view below";
}

}  // namespace
}  // namespace armory
