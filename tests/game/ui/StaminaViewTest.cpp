/*
 * Tests the stamina page: the five rewarded videos of a day, buying stamina with diamonds, and the
 * page's effect on the top bar. OpenWith sets how many videos were watched and then opens the
 * page, so that the page draws from that count. Rewards are given by calling OnReward directly,
 * without playing a video, while the button tests go through a press. Observers collect the video
 * and diamond log records, which the tests compare with the changes in the player model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/model/PlayerModel.h"
#include "game/ui/IAPView.h"
#include "game/ui/PermanentView.h"
#include "game/ui/StaminaView.h"
#include "game/ui/UIMgr.h"
#include "tests/game/ui/HomeSceneWorld.h"

namespace armory {
namespace {

// The stamina page over the real home screen, with the log records it sends.
class StaminaViewTest : public test::HomeSceneWorld {
protected:
    // The observers are added after the home screen is up but before a stamina page opens, so the
    // record sent on opening is caught as well.
    void SetUp() override {
        HomeSceneWorld::SetUp();
        engine::SceneObject& listener = engine::SceneObject::Create("LogListener");
        Dispatcher& dispatcher = Dispatcher::getInstance();
        dispatcher.AddObserver(listener, "VideoLog", [this](EventRecord* record) {
            if (const auto* log = dynamic_cast<const VideoLogArgs*>(record))
                m_VideoLogs.push_back(log->showType);
        });
        dispatcher.AddObserver(listener, "DiamondLog", [this](EventRecord* record) {
            if (const auto* log = dynamic_cast<const DiamondLogArgs*>(record))
                m_DiamondLogs.push_back({log->type, log->sourceId, log->diamondNum});
        });
    }
    StaminaView& OpenWith(int watchedToday) {
        PlayerModel::Instance().SetStaminaAdTime(watchedToday);
        m_View = &Open<StaminaView>("StaminaView");
        return *m_View.Get();
    }
    // Counts the active children of Grids; the tests expect one for each video watched today.
    int LitMarkers() const {
        int lit = 0;
        for (const auto& marker : m_View->Grids->Children()) lit += marker->ActiveSelf() ? 1 : 0;
        return lit;
    }
    // Gives an empty string when the object or its image is missing, so the comparison fails with
    // a message instead of the test crashing.
    static std::string SpriteOf(const engine::SceneObject* object) {
        const auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
        return image ? image->Sprite() : "";
    }

    engine::Ref<StaminaView> m_View;
    std::vector<int> m_VideoLogs;
    std::vector<std::vector<int>> m_DiamondLogs;
};

TEST_F(StaminaViewTest, ShowsTheDaysVideosTheirMarkersAndTheNextReward) {
    struct Case {
        int watched;
        const char* counter;
        const char* reward;
        bool spent;
    };
    // The reward shown is the one for the next video: 2 for the first, 5 for the fourth and 12 for
    // the fifth. After the fifth the text goes back to the first reward, 2, while the button is
    // grey.
    for (const Case& c : {Case{0, "(0/5)", "2", false}, Case{3, "(3/5)", "5", false},
                          Case{4, "(4/5)", "12", false}, Case{5, "(5/5)", "2", true}}) {
        SCOPED_TRACE(c.watched);
        StaminaView& view = OpenWith(c.watched);
        EXPECT_EQ(view.txtNum->String(), c.counter);
        EXPECT_EQ(view.txtAddNum->String(), c.reward);
        EXPECT_EQ(LitMarkers(), c.watched);
        EXPECT_EQ(view.txtDes->String(),
                  c.spent ? "Come back tomorrow" : "Watch the video and enjoy more energy!");
        const engine::SceneObject& button = view.btnReward->GetSceneObject();
        EXPECT_EQ(SpriteOf(&button), c.spent ? view.black_btn : "Sprites/UI/btn_yellow");
        EXPECT_EQ(SpriteOf(button.FindChild("Image")), c.spent ? view.black_ad : "Sprites/UI/icon_video");
        view.Close();
        Frames(1);
    }
}

TEST_F(StaminaViewTest, EachVideoOfTheDayAddsItsRewardAndTheFifthGreysTheButton) {
    StaminaView& view = OpenWith(0);
    PlayerModel& player = PlayerModel::Instance();
    player.SetStamina(0);
    int total = 0;
    // The rewards add up to 2, 5, 9, 14 and finally 26 stamina, checked after each video.
    for (const int reward : {2, 3, 4, 5, 12}) {
        view.OnReward(true);
        total += reward;
        EXPECT_EQ(player.Stamina(), total);
        EXPECT_TRUE(IsOpen("WindowsView")) << "the reward pop-up opens over the page";
        Frames(1);
    }
    EXPECT_EQ(player.StaminaAdTime(), 5);
    EXPECT_EQ(view.txtDes->String(), "Come back tomorrow");
    EXPECT_EQ(LitMarkers(), 5);
    // The 1 was logged before the first reward, when the page opened; each finished video then
    // adds a 3.
    EXPECT_EQ(m_VideoLogs, (std::vector<int>{1, 3, 3, 3, 3, 3}));

    view.OnReward(false);
    EXPECT_EQ(player.Stamina(), total) << "an unfinished video gives nothing";
    // Emptied so that a record caused by the next press alone would show up.
    m_VideoLogs.clear();
    Press(view.btnReward);
    EXPECT_TRUE(m_VideoLogs.empty()) << "no sixth video is asked for";
    // The refused press must leave clickAni false.
    EXPECT_FALSE(view.clickAni);
}

TEST_F(StaminaViewTest, PressingTheVideoButtonAsksForTheVideoAfterThePressAnimation) {
    StaminaView& view = OpenWith(1);
    // Removes the record from opening the page, so the first entry left belongs to the press.
    m_VideoLogs.clear();
    Press(view.btnReward);
    // Just the first record is checked, because the video's outcome may add more behind it.
    EXPECT_EQ(m_VideoLogs.front(), 2);
    EXPECT_TRUE(m_View) << "the page stays while the video is out";
}

TEST_F(StaminaViewTest, DiamondsBuyTenStaminaOrOpenTheStoreWhenShort) {
    PlayerModel& player = PlayerModel::Instance();
    player.SetStamina(3);
    // 50 diamonds are fewer than the price of 80, so the press opens the store and leaves stamina,
    // diamonds and log as they were.
    player.SetDiamond(50);
    StaminaView& view = OpenWith(0);
    Press(view.btnDiamond);
    EXPECT_TRUE(IsOpen("IAPView"));
    EXPECT_TRUE(m_View) << "the page stays under the store";
    EXPECT_FALSE(view.btnReward->GetSceneObject().ActiveSelf()) << "covered: the video button hides";
    EXPECT_EQ(player.Stamina(), 3);
    EXPECT_EQ(player.Diamond(), 50);
    EXPECT_TRUE(m_DiamondLogs.empty());

    engine::SceneObject* store = engine::SceneObject::FindByName("IAPView");
    ASSERT_NE(store, nullptr);
    store->GetComponent<IAPView>()->Close();
    Frames(1);
    EXPECT_TRUE(view.btnReward->GetSceneObject().ActiveSelf()) << "uncovered: back again";

    // Now the price can be paid: 100 - 80 leaves 20 diamonds, and 3 + 10 makes 13 stamina. The
    // diamond log carries the 80 as its last number.
    player.SetDiamond(100);
    Press(view.btnDiamond);
    EXPECT_EQ(player.Stamina(), 13);
    EXPECT_EQ(player.Diamond(), 20);
    EXPECT_EQ(m_DiamondLogs, (std::vector<std::vector<int>>{{2, 3, 80}}));
    // Buying closes the page, unlike the press that led to the store.
    EXPECT_FALSE(m_View);
    EXPECT_NE(engine::SceneObject::FindByName("WindowsView"), nullptr) << "the reward pop-up stays";
}

TEST_F(StaminaViewTest, TheTopBarKnowsWhileThePageIsOpen) {
    const engine::SceneObject* bar = engine::SceneObject::FindByName("PermanentView");
    ASSERT_NE(bar, nullptr);
    const PermanentView& top = *bar->GetComponent<PermanentView>();
    StaminaView& view = OpenWith(0);
    // The top bar's flag is false while the page is open and turns true when it closes, so code
    // reading it must not take true to mean an open page.
    EXPECT_FALSE(top.m_StaminaViewOPEN);
    Press(view.btnClose);
    EXPECT_FALSE(m_View);
    EXPECT_TRUE(top.m_StaminaViewOPEN);
}

}  // namespace
}  // namespace armory
