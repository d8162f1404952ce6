/*
 * Turns each frame's keyboard and pointer state into named events sent through the Dispatcher,
 * with key codes or positions as arguments. Update handles the keys first, then the pointer. A
 * press off the chosen canvas opens a drag by setting m_haveTouch, later frames report movement
 * against m_lastTouch, and a release off that canvas closes it.
 */
#include "game/battle/ScreenTouch.h"

#include <utility>

#include "engine/anim/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRaycaster.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"

namespace armory {

namespace {

bool IsUnder(const engine::SceneObject* object, const engine::SceneObject* root) {
    // Starts at the object itself, so a hit on the root counts as under it; a null object gives
    // false.
    for (; object; object = object->Parent())
        if (object == root) return true;
    return false;
}

void SendKey(const char* name, int code) {
    // The arguments live on this stack frame, so a listener must copy what it needs before Notify
    // returns.
    ButtonArgs args;
    args.button = code;
    Dispatcher::getInstance().Notify(name, &args);
}

}  // namespace

void ScreenTouch::Start() {
    m_haveTouch = false;
    if (engine::SceneObject* gun = engine::SceneObject::FindByName("AK47_anim"))
        m_weaponAnimation = gun->GetComponentInChildren<engine::ClipPlayer>(true);
}

void ScreenTouch::Update() {
    Keys();
    Pointer();
}

void ScreenTouch::Keys() {
    const engine::Input& input = engine::Input::Current();
    if (input.KeyPressed(engine::Key::J) && m_weaponAnimation) m_weaponAnimation->Play("Multiple_Shot");
    static constexpr std::pair<engine::Key, int> kMoveKeys[] = {
        {engine::Key::W, 'w'}, {engine::Key::S, 's'}, {engine::Key::A, 'a'}, {engine::Key::D, 'd'}};
    for (const auto& [key, code] : kMoveKeys) {
        if (input.KeyPressed(key)) SendKey("KeyDown", code);
        if (input.KeyReleased(key)) SendKey("KeyUp", code);
    }
    if (input.KeyPressed(engine::Key::Space) || input.KeyReleased(engine::Key::Space))
        Dispatcher::getInstance().Notify("KeySpaceDown");
}

bool ScreenTouch::OverUi(const engine::Vector2& position) const {
    const engine::SceneObject* canvas = m_graphicRaycaster.Get();
    if (!canvas) return false;
    // Hits on UI outside the canvas don't count, so the whole list is walked rather than the first
    // hit alone.
    for (const engine::RaycastResult& hit : engine::UiRaycaster::RaycastAll(position))
        if (IsUnder(hit.m_Object.Get(), canvas)) return true;
    return false;
}

void ScreenTouch::Pointer() {
    const engine::Input& input = engine::Input::Current();
    const engine::Vector2 point = input.PointerPosition();
    const engine::Vector3 position(point, 0.0f);
    Dispatcher& events = Dispatcher::getInstance();
    if (input.PointerPressed()) {
        // Leaving before m_haveTouch is set keeps a press on the UI from opening a drag.
        if (OverUi(point)) return;
        m_haveTouch = true;
        m_lastTouch = position;
        TouchArgs args;
        args.pos = position;
        events.Notify("TouchBegin", &args);
    } else if (input.PointerReleased()) {
        // A release over the UI leaves the drag running, with no movement, until the next press.
        if (OverUi(point)) return;
        events.Notify("TouchEnd");
        m_haveTouch = false;
    } else if (m_haveTouch) {
        TouchArgs args;
        args.pos = position;
        // Movement since the last report, not since the press: from (100, 50) to (104, 50) gives
        // (4, 0, 0). m_lastTouch must change after the subtraction.
        args.deltaMove = position - m_lastTouch;
        m_lastTouch = position;
        events.Notify("TouchMove", &args);
    }
}

ARMORY_COMPONENT(ScreenTouch) {
    fields.Add("m_graphicRaycaster", &ScreenTouch::m_graphicRaycaster);
}

}  // namespace armory
