#pragma once

#include <deque>
#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "game/core/EventArgs.h"

namespace engine {
class Image;
}

namespace armory {

// The merge animation of the board: two copies of the merged gun fly apart (right to x 400,
// left to x -400) and back in 0.3 s, over a flash effect; then the end action runs. The object
// carries the two copies as its first two children and is hidden while idle.
//
// There is one instance. A merge that arrives while an animation runs waits for it: it starts
// when the running one has ended, so every merge gets its own animation and its own end action,
// each run exactly once.
class BlinkAnimation : public engine::Component {
public:
    static constexpr float kFlyOut = 400.0f;
    static constexpr float kHalfDuration = 0.15f;

    // The live instance, or nullptr.
    static BlinkAnimation* Instance() { return m_Instance.Get(); }

    // position is a world position; action runs once when this merge's animation has ended.
    void PlayBlinkAnimation(const engine::Vector3& position, const SpriteRef& sprite,
                            std::function<void()> action);

    void Awake() override;
    void OnEnable() override;

    // Template of the flash effect shown behind the guns.
    engine::ResourcePath m_Effect_Obj;

private:
    struct Request {
        engine::Vector3 position;
        SpriteRef sprite;
        std::function<void()> action;
    };

    void Play(Request request);
    // The right copy is back: hide, run the action, then start the next waiting merge.
    void Finish();

    static inline engine::Ref<BlinkAnimation> m_Instance;

    engine::Ref<engine::SceneObject> m_Effect;
    engine::Ref<engine::SceneObject> righta;
    engine::Ref<engine::SceneObject> lefta;
    engine::Ref<engine::Image> imgRight;
    engine::Ref<engine::Image> imgLeft;
    std::function<void()> m_Action;
    std::deque<Request> m_Waiting;
};

}  // namespace armory
