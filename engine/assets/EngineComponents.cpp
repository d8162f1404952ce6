/*
 * Describes which fields templates may set on the engine's own components and registers those
 * types by name. A description fills a ComponentFields list with names and setters, and
 * registration runs it and stores the finished list in the type. Building an instance later calls
 * the setters of the fields its template lists. RegisterEngineComponents starts all of this and
 * must run a single time, because registering a name twice aborts the process.
 */
#include "engine/assets/EngineComponents.h"

#include <algorithm>

#include "engine/anim/AnimationComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/EffectComponents.h"
#include "engine/model/ModelComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SceneEnvironment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

namespace engine {

// The engine's components keep their fields private; templates set them through the setters,
// which keep the components' own bookkeeping right.
ARMORY_COMPONENT_FIELDS(RectTransform) {
    // The explicit type argument picks the codec, and so the kind of value the loader expects; it
    // cannot be deduced from the lambda. Setters run in the order the template component holds its
    // fields, not in the order given here, so none can count on another having run. A field the
    // template leaves out never reaches its setter.
    fields.AddSetter<Vector2>("m_AnchorMin",
                              [](RectTransform& rect, const Vector2& v) { rect.SetAnchorMin(v); });
    fields.AddSetter<Vector2>("m_AnchorMax",
                              [](RectTransform& rect, const Vector2& v) { rect.SetAnchorMax(v); });
    fields.AddSetter<Vector2>("m_Pivot", [](RectTransform& rect, const Vector2& v) { rect.SetPivot(v); });
    fields.AddSetter<Vector2>("m_AnchoredPosition",
                              [](RectTransform& rect, const Vector2& v) { rect.SetAnchoredPosition(v); });
    fields.AddSetter<Vector2>("m_SizeDelta",
                              [](RectTransform& rect, const Vector2& v) { rect.SetSizeDelta(v); });
}

// This description has to stay outside the unnamed namespace below. Include calls it from the
// ComponentFields template, where argument-dependent lookup searches namespace engine but not an
// unnamed namespace inside it.
ARMORY_COMPONENT_FIELDS(Graphic) {
    fields.AddSetter<Color>("m_Color", [](Graphic& graphic, const Color& color) { graphic.SetColor(color); });
    fields.AddSetter<bool>("m_RaycastTarget",
                           [](Graphic& graphic, bool target) { graphic.SetRaycastTarget(target); });
}

namespace {

// Enumerations are written as integers; out-of-range numbers are clamped to the last value.
template <class E>
E ClampedEnum(int value, E last) {
    // Negative numbers become 0. With a last value of 2, for example, 7 gives 2 and -1 gives 0.
    // This needs an enumeration that runs from 0 to last without gaps, since a number inside a gap
    // would be cast as it is.
    return static_cast<E>(std::clamp(value, 0, static_cast<int>(last)));
}

ARMORY_COMPONENT_FIELDS(Canvas) {
    fields.AddSetter<int>("m_SortOrder", [](Canvas& canvas, int order) { canvas.SetSortOrder(order); });
}

ARMORY_COMPONENT_FIELDS(CanvasScaler) {
    fields.AddSetter<Vector2>("m_ReferenceResolution", [](CanvasScaler& scaler, const Vector2& resolution) {
        scaler.SetReferenceResolution(resolution);
    });
    fields.AddSetter<float>("m_MatchWidthOrHeight",
                            [](CanvasScaler& scaler, float match) { scaler.SetMatchWidthOrHeight(match); });
}

ARMORY_COMPONENT_FIELDS(CanvasGroup) {
    fields.AddSetter<float>("m_Alpha", [](CanvasGroup& group, float alpha) { group.SetAlpha(alpha); });
    // Field names have to be unique only within one component type, so Button can describe an
    // m_Interactable of its own.
    fields.AddSetter<bool>("m_Interactable", [](CanvasGroup& group, bool on) { group.SetInteractable(on); });
    fields.AddSetter<bool>("m_BlocksRaycasts",
                           [](CanvasGroup& group, bool on) { group.SetBlocksRaycasts(on); });
}

ARMORY_COMPONENT_FIELDS(Image) {
    // Copies Graphic's fields into this list, which takes the names m_Color and m_RaycastTarget.
    // Describing either of them again here would abort at registration.
    fields.Include<Graphic>();
    // Using ResourcePath instead of std::string gives the field the Resource kind, so a load
    // message asks for a resource path and not for a string.
    fields.AddSetter<ResourcePath>(
        "m_Sprite", [](Image& image, const ResourcePath& sprite) { image.SetSprite(sprite.Path()); });
    // Read as an int, not as FillMethod, because the codec for enums casts the number without a
    // range check. The raw number has to arrive here to be clamped.
    fields.AddSetter<int>("m_FillMethod", [](Image& image, int method) {
        image.SetFillMethod(ClampedEnum(method, FillMethod::Radial360));
    });
    fields.AddSetter<float>("m_FillAmount", [](Image& image, float amount) { image.SetFillAmount(amount); });
    fields.AddSetter<int>("m_FillOrigin", [](Image& image, int origin) { image.SetFillOrigin(origin); });
    fields.AddSetter<bool>("m_FillClockwise",
                           [](Image& image, bool clockwise) { image.SetFillClockwise(clockwise); });
    fields.AddSetter<bool>("m_PreserveAspect",
                           [](Image& image, bool preserve) { image.SetPreserveAspect(preserve); });
}

ARMORY_COMPONENT_FIELDS(Text) {
    fields.Include<Graphic>();
    fields.AddSetter<std::string>("m_Text",
                                  [](Text& text, const std::string& value) { text.SetText(value); });
    fields.AddSetter<float>("m_FontSize", [](Text& text, float size) { text.SetFontSize(size); });
    fields.AddSetter<bool>("m_Bold", [](Text& text, bool bold) { text.SetBold(bold); });
    // Each alignment field passes the last enumerator of its own enumeration. If one is added
    // after it, the argument here must change too, or the new value is clamped away.
    fields.AddSetter<int>("m_Alignment", [](Text& text, int align) {
        text.SetAlignment(ClampedEnum(align, TextAlign::Right));
    });
    fields.AddSetter<int>("m_VerticalAlignment", [](Text& text, int align) {
        text.SetVerticalAlignment(ClampedEnum(align, TextVerticalAlign::Bottom));
    });
    fields.AddSetter<bool>("m_Wrap", [](Text& text, bool wrap) { text.SetWrap(wrap); });
    fields.AddSetter<Color>("m_OutlineColor",
                            [](Text& text, const Color& color) { text.SetOutlineColor(color); });
    fields.AddSetter<float>("m_OutlineWidth", [](Text& text, float width) { text.SetOutlineWidth(width); });
}

ARMORY_COMPONENT_FIELDS(Button) {
    fields.AddSetter<bool>("m_Interactable", [](Button& button, bool on) { button.SetInteractable(on); });
    // The template names an object, and the codec looks up the Graphic on it. An empty reference,
    // or an object without a Graphic, yields a Ref made from null. The lookup works even for
    // objects later in the template, because fields are applied after all components have been
    // created.
    fields.AddSetter<Ref<Graphic>>("m_TargetGraphic", [](Button& button, const Ref<Graphic>& target) {
        button.SetTargetGraphic(target.Get());
    });
    fields.AddSetter<Color>("m_NormalColor",
                            [](Button& button, const Color& color) { button.SetNormalColor(color); });
    fields.AddSetter<Color>("m_PressedColor",
                            [](Button& button, const Color& color) { button.SetPressedColor(color); });
    fields.AddSetter<Color>("m_DisabledColor",
                            [](Button& button, const Color& color) { button.SetDisabledColor(color); });
}

ARMORY_COMPONENT_FIELDS(Mask) {
    fields.AddSetter<bool>("m_ShowMaskGraphic", [](Mask& mask, bool show) { mask.SetShowMaskGraphic(show); });
}

ARMORY_COMPONENT_FIELDS(RecyclingList) {
    // The cell is named by resource path because a Ref reaches only objects of the same template,
    // while the cell is a template of its own.
    fields.AddSetter<ResourcePath>("m_CellTemplate", [](RecyclingList& list, const ResourcePath& cell) {
        list.SetCellTemplatePath(cell.Path());
    });
    fields.AddSetter<Vector2>("m_CellSize",
                              [](RecyclingList& list, const Vector2& size) { list.SetCellSize(size); });
    fields.AddSetter<float>("m_Spacing",
                            [](RecyclingList& list, float spacing) { list.SetSpacing(spacing); });
}

ARMORY_COMPONENT_FIELDS(AudioSource) {
    fields.AddSetter<bool>("m_Loop", [](AudioSource& source, bool loop) { source.SetLoop(loop); });
    fields.AddSetter<float>("m_Volume", [](AudioSource& source, float volume) { source.SetVolume(volume); });
}

ARMORY_COMPONENT_FIELDS(EventSystem) {
    fields.AddSetter<float>("m_DragThreshold",
                            [](EventSystem& system, float pixels) { system.SetDragThreshold(pixels); });
}

// Has to stay in this unnamed namespace, below the descriptions. Ordinary lookup at this point
// finds the ones declared above, which argument-dependent lookup would miss; those of
// RectTransform and Graphic are found by argument-dependent lookup instead.
template <class T>
void RegisterEngineComponent(const char* name) {
    ComponentRegistry::Register<T>(name, [](ComponentFields<T>& fields) { ArmoryDescribeFields(fields); });
}

}  // namespace

// Nothing called from here may look up a type in the registry: the first lookup is what runs this
// function, from the initialiser of a local static, and entering that initialiser again is
// undefined. The order of the calls is free, as Include uses the description functions and not the
// registered types. A game type that already took one of these names makes the process abort here.
void RegisterEngineComponents() {
    RegisterEngineComponent<RectTransform>("RectTransform");
    // Graphic is a base for Image and Text and also a type templates can name, so it must remain
    // default-constructible.
    RegisterEngineComponent<Graphic>("Graphic");
    RegisterEngineComponent<Canvas>("Canvas");
    RegisterEngineComponent<CanvasScaler>("CanvasScaler");
    RegisterEngineComponent<CanvasGroup>("CanvasGroup");
    RegisterEngineComponent<Image>("Image");
    RegisterEngineComponent<Text>("Text");
    RegisterEngineComponent<Button>("Button");
    RegisterEngineComponent<Mask>("Mask");
    RegisterEngineComponent<RecyclingList>("RecyclingList");
    RegisterEngineComponent<EventSystem>("EventSystem");
    RegisterEngineComponent<AudioSource>("AudioSource");
    // These groups add their types through functions of their own. A group that is not called here
    // stays unknown to Find.
    RegisterPhysicsComponents();
    RegisterAnimationComponents();
    RegisterRenderComponents();
    RegisterSceneEnvironment();
    RegisterModelComponents();
    RegisterEffectComponents();
}

}  // namespace engine
