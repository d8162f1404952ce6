/*
 * Shows a pooled gold amount at an anchor and hands the object back to PoolManager once its own
 * timer passes kShowSeconds, so Show has to reset what the last showing left behind.
 */
#include "game/ui/AddGoldAnimation.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/ExtendTool.h"
#include "game/core/PoolManager.h"

namespace armory {

ARMORY_COMPONENT(AddGoldAnimation) {
    fields.Add("txt", &AddGoldAnimation::txt);
}

void AddGoldAnimation::Show(const Decimal& amount, engine::Node& parent, const engine::Node& anchor) {
    timer = 0.0f;
    engine::Node& node = GetNode();
    if (!node.Parent()) node.SetParent(&parent, false);
    node.SetPosition(anchor.Position());
    node.SetLocalScale(engine::Vector3(1.0f));
    if (txt) txt->SetText("$" + ExtendTool::GetFormatCoin(amount, 1));
    GetSceneObject().SetActive(true);
    // A reused copy may still be rising from its last showing.
    engine::Tweens::Kill(node);
    // The target is measured from the position just set, so the rise starts at the new anchor:
    // local y 50 ends at 150.
    engine::Tweens::LocalMoveY(node, node.LocalPosition().y + kRise, kShowSeconds);
}

void AddGoldAnimation::Update() {
    timer += engine::Time::DeltaTime();
    if (timer > kShowSeconds) PoolManager::Instance().HideObject(&GetSceneObject());
}

}  // namespace armory
