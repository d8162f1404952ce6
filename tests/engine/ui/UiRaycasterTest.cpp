#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class UiRaycasterTest : public UiFixture {
protected:
    static std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : UiRaycaster::RaycastAll(point)) names.push_back(hit.m_Object->Name());
        return names;
    }
};

TEST_F(UiRaycasterTest, ListsEverythingUnderThePointTopFirst) {
    // Created first but sorted above: sort order wins over creation order.
    SceneObject& popups = AddCanvas("Popups", 5);
    SceneObject& main = AddCanvas("Main", 0);
    AddGraphic<Image>(popups, "Toast", {0, 0}, {100, 100});
    SceneObject& back = AddGraphic<Image>(main, "Back", {0, 0}, {400, 400}).GetSceneObject();
    AddGraphic<Text>(back, "Label", {0, 0}, {200, 200});
    AddGraphic<Image>(main, "Front", {0, 0}, {300, 300});
    AddGraphic<Image>(main, "Decor", {0, 0}, {300, 300}).SetRaycastTarget(false);
    AddGraphic<Image>(main, "Hidden", {0, 0}, {300, 300}).GetSceneObject().SetActive(false);
    AddGraphic<Image>(main, "Off", {0, 0}, {300, 300}).SetEnabled(false);
    AddGraphic<Image>(main, "Elsewhere", {400, 0}, {100, 100});

    EXPECT_EQ(NamesAt({270, 480}), (std::vector<std::string>{"Toast", "Front", "Label", "Back"}));
    // 60 px right of the centre is 120 units: outside the toast and the label, inside the rest.
    EXPECT_EQ(NamesAt({330, 480}), (std::vector<std::string>{"Front", "Back"}));

    main.GetComponent<Canvas>()->SetSortOrder(10);
    EXPECT_EQ(NamesAt({270, 480}).front(), "Front") << "raised above the popups";
}

TEST_F(UiRaycasterTest, MasksAndGroupsHideWhatTheyCover) {
    SceneObject& canvas = AddCanvas("Canvas");
    // A 400x200 viewport over content twice its width, scrolled to the right.
    SceneObject& viewport = AddGraphic<Image>(canvas, "Viewport", {0, 0}, {400, 200}).GetSceneObject();
    viewport.AddComponent<Mask>();
    AddGraphic<Image>(viewport, "Content", {200, 0}, {800, 200});

    EXPECT_EQ(NamesAt({300, 480}), (std::vector<std::string>{"Content", "Viewport"}));
    // 100 units right of the viewport's edge: the content is there but clipped away.
    EXPECT_TRUE(NamesAt({420, 480}).empty());

    CanvasGroup& group = viewport.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_TRUE(NamesAt({300, 480}).empty()) << "the group lets the pointer through";
    group.SetEnabled(false);
    EXPECT_EQ(NamesAt({300, 480}).size(), 2u);
}

TEST_F(UiRaycasterTest, HitsFollowRotation) {
    SceneObject& canvas = AddCanvas("Canvas");
    // A long thin bar stood on end.
    Image& bar = AddGraphic<Image>(canvas, "Bar", {0, 0}, {400, 40});
    bar.GetNode().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    EXPECT_EQ(NamesAt({270, 570}), (std::vector<std::string>{"Bar"}));
    EXPECT_TRUE(NamesAt({360, 480}).empty()) << "where the bar lay before it turned";
}

}  // namespace
}  // namespace engine::test
