/*
 * Drives the UI event system with simulated pointer input and checks who hears about it. The first
 * half puts probes on two neighbouring tiles; they write each event as name and kind into a shared
 * log, which TakeLog hands over and empties, so each check sees only what happened since the last
 * one. The second half taps a real button and watches its listeners and its tint. Pointer
 * positions are window pixels with y counted upwards, two canvas units to a pixel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLocator.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

class EventSystemTest : public UiFixture {
protected:
    EventSystemTest() {
        // Two 200x200-unit tiles side by side: Left around (220, 480) px, Right around (320, 480).
        SceneObject& canvas = AddCanvas("Canvas");
        m_Left = &AddProbe(AddGraphic<Image>(canvas, "Left", {-100, 0}, {200, 200}).GetSceneObject());
        m_Right = &AddProbe(AddGraphic<Image>(canvas, "Right", {100, 0}, {200, 200}).GetSceneObject());
        Step();
    }

    PointerProbe* m_Left = nullptr;
    PointerProbe* m_Right = nullptr;
};

TEST_F(EventSystemTest, TapClicksTheObjectUnderThePointer) {
    Tap({220, 480});
    EXPECT_EQ(TakeLog(), (Log{"Left:down", "Left:up", "Left:click"}));
    // Down and up queued into one frame still make a click.
    m_Engine.GetInput().QueuePointerDown({320, 480});
    m_Engine.GetInput().QueuePointerUp({320, 480});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"Right:down", "Right:up", "Right:click"}));
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedObject) {
    // Moved less than the threshold onto the neighbour: no drag, and no click for either.
    Down({266, 480});
    Up({274, 480});
    EXPECT_EQ(TakeLog(), (Log{"Left:down", "Left:up"}));
    // The tile's lower edge is at y = 430, so the 7 px movement leaves it without starting a drag.
    Down({220, 432});
    Up({220, 425});  // just below the tile: released over nothing
    EXPECT_EQ(TakeLog(), (Log{"Left:down", "Left:up"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsOnRelease) {
    Down({220, 480});
    MoveTo({224, 483});  // 5 px: still a press
    EXPECT_EQ(TakeLog(), (Log{"Left:down"}));
    // 12 px across and 9 px up from the press make 15, past the threshold. The move that begins
    // the drag also delivers the first drag event.
    MoveTo({232, 489});  // 15 px from the press
    EXPECT_EQ(TakeLog(), (Log{"Left:begin", "Left:drag"}));
    MoveTo({300, 489});
    // The release position counts as a last drag step before the end event, and the end event
    // comes before up. Left keeps receiving the drag although the pointer is over Right.
    Up({320, 500});
    EXPECT_EQ(TakeLog(), (Log{"Left:drag", "Left:drag", "Left:end", "Left:up"}))
        << "released over the other tile: no click";
    // Deltas from the moment the drag began.
    EXPECT_EQ(m_Left->m_Dragged, Vector2(96.0f, 17.0f));
    EXPECT_EQ(m_Right->m_Dragged, Vector2(0.0f));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    // The icon on top has no handlers; the tile it sits on hears for it.
    SceneObject& tile = m_Left->GetSceneObject();
    AddGraphic<Image>(tile, "Icon", {0, 0}, {50, 50});
    Tap({220, 480});
    EXPECT_EQ(TakeLog(), (Log{"Left:down", "Left:up", "Left:click"}));
    // The raw press remembers the object actually hit, even though the handler that answered is
    // its parent.
    EXPECT_EQ(m_Events.PointerData().m_RawPointerPress.Get(), tile.FindChild("Icon"));
}

TEST_F(EventSystemTest, BlockingOverlayStopsEverythingBelow) {
    SceneObject& popups = AddCanvas("Popups", 1);
    // Stretched over the whole window; it has no handlers of its own.
    RectTransform& overlay =
        *AddGraphic<Image>(popups, "Overlay", {0, 0}, {0, 0}).GetComponent<RectTransform>();
    overlay.SetAnchorMin({0, 0});
    overlay.SetAnchorMax({1, 1});
    overlay.GetComponent<Image>()->SetColor(Color{0, 0, 0, 0});  // invisible, still blocking
    // The overlay's canvas has the higher sort order, so it is hit first. Bubbling climbs only its
    // own parents and finds no handler there, and the event does not fall through to the tiles.
    Tap({220, 480});
    MoveTo({300, 480});
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(m_Events.IsPointerOverUi());

    overlay.GetSceneObject().SetActive(false);
    Tap({220, 480});
    EXPECT_EQ(TakeLog(), (Log{"Left:down", "Left:up", "Left:click"}));
}

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        SceneObject& canvas = AddCanvas("Canvas");
        m_Image = &AddGraphic<Image>(canvas, "btnOk", {0, -300}, {300, 120});
        m_Button = &m_Image->GetSceneObject().AddComponent<Button>();
        m_Button->OnClick().AddListener([this] { ++m_Clicks; });
        Step();
    }

    // Asks the layout for the position instead of fixing pixels. The dereference needs the button
    // active and on an enabled canvas, otherwise there is no centre to return.
    void TapButton() { Tap(*UiLocator::ScreenCentre(m_Button->GetSceneObject())); }

    Image* m_Image = nullptr;
    Button* m_Button = nullptr;
    int m_Clicks = 0;
};

TEST_F(ButtonTest, ClickCallsEveryListener) {
    int second = 0;
    m_Button->OnClick().AddListener([&second] { ++second; });
    TapButton();
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(second, 1);
    m_Button->OnClick().RemoveAllListeners();
    TapButton();
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ButtonTest, NotInteractableIgnoresClicksAndLooksGrey) {
    m_Button->SetInteractable(false);
    TapButton();
    EXPECT_EQ(m_Clicks, 0);
    // Being disabled acts on the tint, a value separate from the image's colour, so switching the
    // button on again restores the look without having to remember a colour.
    const Color grey = m_Image->Tint();
    EXPECT_LT(grey.r, 0.7f);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(m_Image->Color(), Color{}) << "the colour itself is left to the game";

    m_Button->SetInteractable(true);
    EXPECT_EQ(m_Image->Tint(), Color{});
    TapButton();
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ButtonTest, CanvasGroupSwitchesButtonsBelowIt) {
    CanvasGroup& group = m_Image->GetSceneObject().Parent()->AddComponent<CanvasGroup>();
    // Only the group on the parent changes, not the button's own flag, and the tint must follow
    // without a frame being run or the button being touched.
    group.SetInteractable(false);
    EXPECT_FALSE(m_Button->IsInteractable());
    EXPECT_LT(m_Image->Tint().r, 0.7f);
    TapButton();
    EXPECT_EQ(m_Clicks, 0);
    group.SetInteractable(true);
    EXPECT_EQ(m_Image->Tint(), Color{});
    TapButton();
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ButtonTest, DarkensWhileHeld) {
    const Vector2 centre = *UiLocator::ScreenCentre(m_Button->GetSceneObject());
    Down(centre);
    EXPECT_LT(m_Image->Tint().r, 1.0f);
    Up(centre);
    // The release both lifts the darkening and counts as the click, since it happens over the
    // pressed button.
    EXPECT_EQ(m_Image->Tint(), Color{});
    EXPECT_EQ(m_Clicks, 1);
}

}  // namespace
}  // namespace engine::test
