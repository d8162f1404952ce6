/*
 * Draws a damage bar from two fills over one enemy. Show turns the hit's health figures into
 * fractions and restarts the timer, and Update drains the back fill towards the front one and
 * keeps the bar above the enemy. Recycle resets the shared fills before the object returns to the
 * pool, because the next Show may read its start value from them.
 */
#include "game/battle/HPChangeItem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/HudPlacement.h"
#include "game/core/EventArgs.h"
#include "game/core/PoolManager.h"

namespace armory {

namespace {
// The lost part drains in half a second.
constexpr float kDrainRate = 2.0f;

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (image) image->SetFillAmount(std::min(fill, 1.0f));
}
}  // namespace

void HPChangeItem::Show(const DamageArgs& args, bool isReceived) {
    damageGo = args.damageGo;
    timer = 0.0f;
    // A total of zero or less becomes 1, so the divisions below stay defined.
    const float hp = args.HP > 0 ? static_cast<float>(args.HP) : 1.0f;
    if (isReceived) SetFill(imgBeforeHP, static_cast<float>(args.damageBeforeHP) / hp);
    current = args.HP == args.damageBeforeHP || !imgBeforeHP ? 1.0f : imgBeforeHP->FillAmount();
    // Overkill is floored at exactly 0, which Update tests for. With HP 100 and later health 50
    // this is 0.5; with -20 it is 0.
    later = args.damageLaterHP > 0 ? static_cast<float>(args.damageLaterHP) / hp : 0.0f;
    SetFill(imgLaterHP, later);
}

void HPChangeItem::Update() {
    // The timer reaches 1 after 0.5 s. Draining from 0.8 to 0.5, the fill is 0.65 after 0.25 s.
    timer += kDrainRate * engine::Time::DeltaTime();
    SetFill(imgBeforeHP, current + std::clamp(timer, 0.0f, 1.0f) * (later - current));
    // A bar with health left stays up after draining; it goes when the enemy does.
    if ((later == 0.0f && timer >= 1.0f) || !damageGo) {
        Recycle();
        return;
    }
    if (m_Camera)
        GetNode().SetLocalPosition(HudPlacement::ScreenToCanvas(
            m_Camera->WorldToScreenPoint(damageGo->GetNode().Position() + offset), UI_Canvas.Get()));
}

void HPChangeItem::Recycle() {
    SetFill(imgBeforeHP, 1.0f);
    SetFill(imgLaterHP, 1.0f);
    damageGo = nullptr;
    PoolManager::Instance().HideObject(&GetSceneObject());
}

ARMORY_COMPONENT(HPChangeItem) {
    fields.Add("imgBeforeHP", &HPChangeItem::imgBeforeHP);
    fields.Add("imgLaterHP", &HPChangeItem::imgLaterHP);
    fields.Add("offset", &HPChangeItem::offset);
}

}  // namespace armory
