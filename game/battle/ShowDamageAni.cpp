/*
 * Plays one pooled damage number: it sets the text, flies out, fades and returns to the pool. Show
 * starts the flight, and each tween's completion triggers the next step, with temp carrying the
 * transparent colour into the fade.
 */
#include "game/battle/ShowDamageAni.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/PoolManager.h"

namespace armory {

void ShowDamageAni::Show(int damage, const engine::Color& colour) {
    engine::Node& node = GetNode();
    // A reused object still has the position where its last flight ended.
    node.SetLocalPosition(engine::Vector3(0.0f));
    temp = colour;
    temp.a = 0.0f;
    engine::Random& random = engine::Random::Current();
    // A damage of 50 draws between 45 and 55; the cast drops the fraction, so 52.9 shows 52.
    const float shown = random.Range(0.9f * static_cast<float>(damage), 1.1f * static_cast<float>(damage));
    if (txtShowDamage) {
        txtShowDamage->SetColor(colour);
        txtShowDamage->SetText(std::to_string(static_cast<int>(shown)));
    }
    engine::Vector3 direction(random.Range(-dis, dis), random.Range(-dis, dis), 0.0f);
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    direction = length < 0.00001f ? engine::Vector3(0.0f) : direction / length;
    engine::Tweens::Kill(node);
    // The callbacks hold a Ref and test it, since the object may be gone before a tween ends.
    engine::Ref<ShowDamageAni> self(this);
    engine::Tweens::LocalMove(node, direction * kFlightDistance, kFlightSeconds).OnComplete([self] {
        ShowDamageAni* number = self.Get();
        if (!number || !number->txtShowDamage) return;
        engine::Tweens::Color(*number->txtShowDamage, number->temp, kFadeSeconds).OnComplete([self] {
            ShowDamageAni* done = self.Get();
            if (!done) return;
            engine::Color opaque = done->temp;
            opaque.a = 1.0f;
            if (done->txtShowDamage) done->txtShowDamage->SetColor(opaque);
            PoolManager::Instance().HideObject(&done->GetSceneObject());
        });
    });
}

ARMORY_COMPONENT(ShowDamageAni) {
    fields.Add("txtShowDamage", &ShowDamageAni::txtShowDamage);
    fields.Add("dis", &ShowDamageAni::dis);
}

}  // namespace armory
