/*
 * Runs the whole coin burst as a single routine started from Start. It creates the coins under
 * this object and spreads them, waits for the spread to end, then sends them off to target one
 * frame apart. The coins are held as Refs because the routine sleeps between steps and a coin or
 * the target may be gone when it wakes. With an empty go there is nothing to fly and the object
 * just waits and removes itself.
 */
#include "game/ui/CoinAni.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/Dispatcher.h"

namespace armory {

ARMORY_COMPONENT(CoinAni) {
    fields.Add("go", &CoinAni::go);
    fields.Add("target", &CoinAni::target);
}

namespace {

// Uniform over the disc, not bunched at its centre.
engine::Vector3 RandomPointInCircle(float radius) {
    engine::Random& random = engine::Random::Current();
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The square root matches distance to area: a Value of 0.25 gives 75 of 150, so a quarter of
    // the coins land within half the radius, which is a quarter of the disc.
    const float distance = radius * std::sqrt(random.Value());
    return {distance * std::cos(angle), distance * std::sin(angle), 0.0f};
}

}  // namespace

void CoinAni::Start() {
    StartRoutine(Burst());
}

engine::Routine CoinAni::Burst() {
    std::vector<engine::Ref<engine::SceneObject>> coins;
    if (!go.Empty()) {
        const engine::Resources::TemplatePtr coinTemplate = engine::Resources::RequireTemplate(go.Path());
        for (int i = 0; i < kCoinCount; ++i) {
            engine::SceneObject& coin = engine::Instantiate(*coinTemplate, &GetNode());
            engine::Node& node = coin.GetNode();
            node.SetLocalPosition(engine::Vector3(0.0f));
            engine::Tweens::LocalMove(node, RandomPointInCircle(kSpreadRadius),
                                      engine::Random::Current().Range(0.1f, 0.3f));
            coins.emplace_back(&coin);
        }
    }
    // As long as the slowest spread tween, so no coin is still spreading when its flight begins.
    co_await engine::Wait::Seconds(0.3f);

    for (std::size_t i = 0; i < coins.size(); ++i) {
        if (i > 0) co_await engine::Wait::Frame();
        const engine::Ref<engine::SceneObject> coin = coins[i];
        if (!coin || !target) continue;
        engine::TweenHandle flight =
            engine::Tweens::Move(coin->GetNode(), target->GetNode().Position(), kFlyTime);
        if (i == 0) {
            flight.OnComplete([coin] {
                engine::SceneObject::Destroy(coin.Get());
                Dispatcher::getInstance().Notify("UpdateCoinsAni");
            });
        }
    }
    // Longer than kFlyTime, so the last coin lands before the object goes, taking along the
    // remaining coins, which are its children.
    co_await engine::Wait::Seconds(0.4f);
    engine::SceneObject::Destroy(&GetSceneObject());
}

}  // namespace armory
