#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace armory {

// A burst of coins that spread out around this object and then fly one per frame into target
// (the top bar's coin icon). The first coin to arrive sends "UpdateCoinsAni"; the whole burst
// removes itself 0.4 s after the last coin has set off. Runs by itself once created.
class CoinAni : public engine::Component {
public:
    static constexpr int kCoinCount = 20;
    static constexpr float kSpreadRadius = 150.0f;
    static constexpr float kFlyTime = 0.3f;

    void Start() override;

    // Template of one coin.
    engine::ResourcePath go;
    engine::Ref<engine::SceneObject> target;

private:
    engine::Routine Burst();
};

}  // namespace armory
