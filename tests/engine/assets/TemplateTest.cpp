/*
 * Follows templates from JSON text to live objects: Resources turns a file into a shared Template,
 * and Instantiate makes a separate tree of scene objects from it on each call. One group of tests
 * reads back the fields, references, object settings and Awake records of such trees. The other
 * feeds in faulty or too deeply nested JSON and checks the error text. The probe component notes
 * what it sees in Awake, which shows whether the tree was complete by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateParser.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/assets/TemplateTestComponents.h"
#include "tests/engine/assets/TestAssetFolder.h"

namespace engine::test {
namespace {

// A turret with a probe on its root that points into its own subtree, and a switched-off child
// whose probe points back at the root.
constexpr const char* kTurret = R"({
  "name": "Turret", "tag": "Enemy", "layer": 5,
  "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [
    { "type": "TemplateProbe",
      "m_Flag": true, "m_Count": -7, "m_Speed": 2.5, "m_Precise": 0.125, "m_Label": "Gun",
      "m_Size": [1080, 1920], "m_Offset": [1, -2, 3.5], "m_Tint": "#FF8000",
      "m_Levels": [1, 2, 3], "m_Weights": [0.5, 1.5], "m_Names": ["a", "b"],
      "m_Mode": 2, "m_Sprite": "Sprites/Gun_01", "m_Doubled": 21,
      "m_Target": "Panel/btnClose", "m_Marker": "Panel/Badge" }
  ],
  "children": [
    { "name": "Panel", "children": [
        { "name": "btnClose", "components": [ { "type": "TemplatePlain" } ] },
        { "name": "Badge", "components": [ { "type": "TemplateSpecialMarker", "m_Id": 4 } ] } ] },
    { "name": "Hidden", "active": false, "components": [
        { "type": "TemplateProbe", "m_Tint": [0, 0.5, 1, 0.25], "m_Target": ".", "m_Marker": "" } ] }
  ]
})";

class TemplateTest : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the asset folder exists when the file is written.
    void SetUp() override { m_Assets.WriteTemplate("Units/Turret", kTurret); }

    // Returns null when loading fails, so callers assert on the result before they use it. The
    // check inside is an EXPECT because gtest's ASSERT macros need a function that returns void.
    std::shared_ptr<const Template> Turret() {
        auto loaded = Resources::LoadTemplate("Units/Turret");
        EXPECT_TRUE(loaded.Ok()) << loaded.Error();
        return loaded.Ok() ? loaded.Value() : nullptr;
    }

    Engine m_Engine;
    TestAssetFolder m_Assets;
};

TEST_F(TemplateTest, SetsEveryFieldKind) {
    auto turret = Turret();
    ASSERT_TRUE(turret);
    SceneObject& root = Instantiate(*turret);
    const auto* probe = root.GetComponent<TemplateProbe>();
    ASSERT_NE(probe, nullptr);

    EXPECT_TRUE(probe->m_Flag);
    EXPECT_EQ(probe->m_Count, -7);
    EXPECT_FLOAT_EQ(probe->m_Speed, 2.5f);
    EXPECT_DOUBLE_EQ(probe->m_Precise, 0.125);
    EXPECT_EQ(probe->m_Label, "Gun");
    EXPECT_EQ(probe->m_Size, Vector2(1080, 1920));
    EXPECT_EQ(probe->m_Offset, Vector3(1, -2, 3.5f));
    // Six hex digits carry no alpha, so it becomes 1. The middle pair 80 is 128, which gives
    // 128/255, about 0.502.
    EXPECT_EQ(probe->m_Tint, (Color{1.0f, 128 / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(probe->m_Levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(probe->m_Weights, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(probe->m_Names, (std::vector<std::string>{"a", "b"}));
    // The file gives this enum as the plain number 2.
    EXPECT_EQ(probe->m_Mode, ProbeMode::Reloading);
    EXPECT_EQ(probe->m_Sprite.Path(), "Sprites/Gun_01");
    // This key goes through a setter, not straight into a member: the file's 21 is doubled to 42.
    EXPECT_EQ(probe->Doubled(), 42);

    const auto* hidden = root.FindChild("Hidden")->GetComponent<TemplateProbe>();
    ASSERT_NE(hidden, nullptr);
    // The array form holds the four channels as fractions, alpha last, and they are taken as they
    // stand with no division by 255.
    EXPECT_EQ(hidden->m_Tint, (Color{0.0f, 0.5f, 1.0f, 0.25f}));
    // Fields left out keep the component's defaults.
    EXPECT_FALSE(hidden->m_Flag);
    EXPECT_TRUE(hidden->m_Label.empty());
    // The object carries the derived marker. Its m_Id is inherited, yet it can be set from the
    // file under the derived type's name, and a lookup by the base type finds the component.
    EXPECT_EQ(root.FindChild("Panel/Badge")->GetComponent<TemplateMarker>()->m_Id, 4);
}

TEST_F(TemplateTest, BuildsTheTreeWithObjectSettings) {
    auto turret = Turret();
    ASSERT_TRUE(turret);
    SceneObject& holder = SceneObject::Create("Holder");
    // The parent is passed as a node, not as a scene object.
    SceneObject& root = Instantiate(*turret, &holder.GetNode());

    EXPECT_EQ(root.Parent(), &holder);
    EXPECT_EQ(root.Path(), "Holder/Turret");
    EXPECT_EQ(root.Tag(), "Enemy");
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(root.GetNode().LocalPosition(), Vector3(1, 2, 3));
    // Rotation is written in degrees. The tolerance allows for rounding in the angle that is read
    // back.
    EXPECT_NEAR(root.GetNode().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(root.GetNode().LocalScale(), Vector3(2, 2, 2));

    // Children keep the order of the file. The sizes are asserted first because the lines below
    // index into the lists.
    ASSERT_EQ(root.Children().size(), 2u);
    EXPECT_EQ(root.Children()[0]->Name(), "Panel");
    EXPECT_EQ(root.Children()[1]->Name(), "Hidden");
    const SceneObject* panel = root.Children()[0].get();
    ASSERT_EQ(panel->Children().size(), 2u);
    EXPECT_EQ(panel->Children()[0]->Name(), "btnClose");
    EXPECT_EQ(panel->Children()[1]->Name(), "Badge");
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_FALSE(root.Children()[1]->ActiveSelf());

    // Without a parent the copy becomes a root of the active scene. The earlier copy has the same
    // name but sits under Holder, so FindRoot can only mean this one.
    SceneObject& loose = Instantiate(*turret);
    EXPECT_EQ(loose.Parent(), nullptr);
    EXPECT_EQ(m_Engine.Scenes().ActiveScene()->FindRoot("Turret"), &loose);
}

TEST_F(TemplateTest, ReferencesPointIntoTheirOwnCopy) {
    auto turret = Turret();
    ASSERT_TRUE(turret);
    SceneObject& first = Instantiate(*turret);
    SceneObject& second = Instantiate(*turret);
    ASSERT_NE(&first, &second);

    for (SceneObject* copy : {&first, &second}) {
        SCOPED_TRACE(copy == &first ? "first copy" : "second copy");
        const auto* probe = copy->GetComponent<TemplateProbe>();
        // The path is resolved anew for each copy. If the template held one resolved target, both
        // probes would point at the same object.
        EXPECT_EQ(probe->m_Target.Get(), copy->FindChild("Panel/btnClose"));
        // A Ref to the base finds the derived component on the named object.
        EXPECT_EQ(probe->m_Marker.Get(), copy->FindChild("Panel/Badge")->GetComponent<TemplateMarker>());
        ASSERT_NE(probe->m_Marker.Get(), nullptr);
        const auto* hidden = copy->FindChild("Hidden")->GetComponent<TemplateProbe>();
        // The path "." names the template's root even when a child holds the component. Paths
        // therefore count from the root, not from the object they are written on.
        EXPECT_EQ(hidden->m_Target.Get(), copy);
        EXPECT_FALSE(hidden->m_Marker);
    }

    // The copies share nothing: changing or destroying one leaves the other as it was.
    first.GetComponent<TemplateProbe>()->m_Levels.push_back(99);
    EXPECT_EQ(second.GetComponent<TemplateProbe>()->m_Levels, (std::vector<int>{1, 2, 3}));
    auto* secondProbe = second.GetComponent<TemplateProbe>();
    // Copied out before the destroy, because the probe that holds the original goes away with its
    // object.
    const Ref<SceneObject> firstTarget = first.GetComponent<TemplateProbe>()->m_Target;
    SceneObject::Destroy(&first);
    // The checks wait for a step so that the destruction has taken effect. After it the Ref tests
    // false instead of pointing at a dead object.
    m_Engine.StepFixed();
    EXPECT_FALSE(firstTarget);
    ASSERT_TRUE(secondProbe->m_Target);
    EXPECT_EQ(secondProbe->m_Target->Name(), "btnClose");
    EXPECT_EQ(secondProbe->m_Marker->m_Id, 4);
}

TEST_F(TemplateTest, AwakeSeesFieldsAndTheWholeTree) {
    auto turret = Turret();
    ASSERT_TRUE(turret);
    SceneObject& root = Instantiate(*turret);
    const auto* probe = root.GetComponent<TemplateProbe>();

    // No step has run yet, so Instantiate itself must have woken and enabled the probe, and done
    // so once.
    EXPECT_EQ(probe->m_AwakeCount, 1);
    EXPECT_EQ(probe->m_EnableCount, 1);
    EXPECT_FLOAT_EQ(probe->m_SeenInAwake.m_Speed, 2.5f);
    // Counts direct children only, Panel and Hidden. The switched-off one is included.
    EXPECT_EQ(probe->m_SeenInAwake.m_ChildCount, 2);
    EXPECT_TRUE(probe->m_SeenInAwake.m_TargetSet);
    EXPECT_TRUE(probe->m_SeenInAwake.m_MarkerSet);
    // The marker is two levels down, on Panel/Badge, so the whole tree has to exist before the
    // first Awake and not just the direct children.
    EXPECT_TRUE(probe->m_SeenInAwake.m_DeepMarkerFound);
    // The switched-off child sleeps until it is switched on.
    auto* hidden = root.FindChild("Hidden")->GetComponent<TemplateProbe>();
    EXPECT_EQ(hidden->m_AwakeCount, 0);

    m_Engine.StepFixed();
    // Switching the object on wakes it at once, with no step in between. Its reference to the root
    // is already set by then.
    root.FindChild("Hidden")->SetActive(true);
    EXPECT_EQ(hidden->m_AwakeCount, 1);
    EXPECT_TRUE(hidden->m_SeenInAwake.m_TargetSet);
    // Waking the child must not wake the root a second time.
    EXPECT_EQ(probe->m_AwakeCount, 1);
}

// The engine's own components are filled by the same field names in JSON. The values are read back
// through accessors here.
TEST_F(TemplateTest, EngineUiComponentsTakeTheirFields) {
    m_Assets.WriteTemplate("UI/MainView", R"({"name": "MainView", "layer": 5, "components": [
        {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_Pivot": [0, 1],
         "m_AnchoredPosition": [10, -20], "m_SizeDelta": [1080, 1920]},
        {"type": "Graphic", "m_Color": "#33669980"}]})");
    const auto view = Resources::LoadTemplate("UI/MainView");
    ASSERT_TRUE(view.Ok()) << view.Error();
    SceneObject& root = Instantiate(*view.Value());

    const auto* rect = root.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->Pivot(), Vector2(0, 1));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, -20));
    EXPECT_EQ(rect->SizeDelta(), Vector2(1080, 1920));
    const auto* graphic = root.GetComponent<Graphic>();
    ASSERT_NE(graphic, nullptr);
    // With eight hex digits the last pair is alpha: 80 is 128, so 128/255, about 0.502.
    EXPECT_EQ(graphic->Color(), (Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0x80 / 255.0f}));
}

struct BrokenTemplate {
    // Labels the case in failure output and also names its file, so each case gets a path of its
    // own.
    const char* m_Name;
    const char* m_Json;
    const char* m_Place;  // where the message must point
    const char* m_What;   // and what it must say
};

class TemplateLoadErrorTest : public ::testing::Test {
protected:
    Engine m_Engine;
    TestAssetFolder m_Assets;
};

TEST_F(TemplateLoadErrorTest, NamesFileAndPlace) {
    const std::vector<BrokenTemplate> cases = {
        {"UnknownComponent",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
         "/children/0/components/0/type", "unknown component type \"Nope\""},
        {"UnknownField", R"({"name": "A", "components": [{"type": "TemplateProbe", "m_Sped": 1}]})",
         "/components/0/m_Sped", "TemplateProbe has no field \"m_Sped\""},
        {"WrongKind",
         R"({"name": "A", "children": [{"name": "B"}, {"name": "C"},
             {"name": "D", "components": [{"type": "TemplateProbe", "m_Speed": "fast"}]}]})",
         "/children/2/components/0/m_Speed", "expected a number, found \"fast\""},
        {"FractionForInt", R"({"name": "A", "components": [{"type": "TemplateProbe", "m_Count": 2.5}]})",
         "/components/0/m_Count", "expected an integer"},
        {"ListElement", R"({"name": "A", "components": [{"type": "TemplateProbe", "m_Levels": [1, "x"]}]})",
         "/components/0/m_Levels", "expected an array of integers"},
        {"BadHexColour", R"({"name": "A", "components": [{"type": "TemplateProbe", "m_Tint": "#GG0000"}]})",
         "/components/0/m_Tint", "expected a colour"},
        {"ColourOutOfRange",
         R"({"name": "A", "components": [{"type": "TemplateProbe", "m_Tint": [255, 0, 0, 255]}]})",
         "/components/0/m_Tint", "expected a colour"},
        {"BadReferencePath",
         R"({"name": "A", "children": [{"name": "Panel"}],
             "components": [{"type": "TemplateProbe", "m_Target": "Panel/btnClos"}]})",
         "/components/0/m_Target", "no object \"btnClos\" under \"Panel\""},
        {"ReferenceOutsideTemplate",
         R"({"name": "A", "components": [{"type": "TemplateProbe", "m_Target": "A"}]})",
         "/components/0/m_Target", "no object \"A\" under the root"},
        {"ReferenceWithoutComponent",
         R"({"name": "A", "children": [{"name": "Panel", "components": [{"type": "TemplatePlain"}]}],
             "components": [{"type": "TemplateProbe", "m_Marker": "Panel"}]})",
         "/components/0/m_Marker", "object \"Panel\" has no TemplateMarker component"},
        {"UnknownObjectKey", R"({"name": "A", "chidren": []})", "/chidren", "unknown key \"chidren\""},
        {"MissingName", R"({"name": "A", "children": [{"tag": "x"}]})", "/children/0", "no \"name\""},
        {"WrongPropertyKind", R"({"name": "A", "layer": true})", "/layer", "expected an integer"},
        {"Syntax", "{\n  \"name\": \"A\",\n  \"layer\": 5\n  \"tag\": \"x\"\n}", "line 4", "syntax error"},
    };
    for (const BrokenTemplate& broken : cases) {
        SCOPED_TRACE(broken.m_Name);
        const std::string path = std::string("Broken/") + broken.m_Name;
        m_Assets.WriteTemplate(path, broken.m_Json);
        const auto loaded = Resources::LoadTemplate(path);
        // Error() is read only once the load is known to have failed.
        ASSERT_FALSE(loaded.Ok());
        EXPECT_NE(loaded.Error().find(Resources::TemplateFile(path).string()), std::string::npos)
            << loaded.Error();
        // Place and message are searched for separately, so the wording around them may change
        // without breaking the test.
        EXPECT_NE(loaded.Error().find(broken.m_Place), std::string::npos) << loaded.Error();
        EXPECT_NE(loaded.Error().find(broken.m_What), std::string::npos) << loaded.Error();
    }
}

// n objects, each the only child of the one before.
std::string NestedObjects(int n) {
    // The result has n + 1 objects, because Leaf comes on top of the n wrappers. For n = 2 it is
    // N, N, Leaf, and for n = 0 just Leaf.
    std::string text;
    for (int i = 0; i < n; ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf"})";
    // Each pass closes one children array and the object around it, to match one opening above.
    for (int i = 0; i < n; ++i) text += "]}";
    return text;
}

TEST_F(TemplateLoadErrorTest, NestingIsLimited) {
    // One wrapper less than the limit, plus Leaf, makes exactly kMaxDepth levels, the deepest that
    // still loads. With a limit of 64 that is 63 wrappers and Leaf.
    m_Assets.WriteTemplate("Deep/Limit", NestedObjects(TemplateParser::kMaxDepth - 1));
    ASSERT_TRUE(Resources::LoadTemplate("Deep/Limit").Ok());
    // The first depth is a single level too many. The second is so deep that recursing through all
    // of it before checking could exhaust the stack, so the limit has to apply during the descent.
    for (const int depth : {TemplateParser::kMaxDepth, 50000}) {
        SCOPED_TRACE(depth);
        const std::string path = "Deep/Nested" + std::to_string(depth);
        m_Assets.WriteTemplate(path, NestedObjects(depth));
        const auto loaded = Resources::LoadTemplate(path);
        ASSERT_FALSE(loaded.Ok());
        // The 64 is spelled out and does not follow kMaxDepth by itself.
        EXPECT_NE(loaded.Error().find("nested deeper than 64 levels"), std::string::npos) << loaded.Error();
    }
    // Scenes obey a depth limit too. The text is passed straight to the parser, so no file is
    // written for this part.
    const auto scene = TemplateParser::ParseScene(R"({"name": "S", "roots": [)" + NestedObjects(50000) + "]}",
                                                  "S.json", "S");
    ASSERT_FALSE(scene.Ok());
    EXPECT_NE(scene.Error().find("nested deeper"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
