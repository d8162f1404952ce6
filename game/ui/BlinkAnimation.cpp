/*
 * Plays one merge animation at a time and queues the rest. PlayBlinkAnimation uses the object's
 * own active flag as the busy sign: when hidden, the request goes to Play, otherwise to m_Waiting.
 * Play only fills in position, sprites and action, then activates the object; that activation
 * brings on OnEnable, which starts the tweens. The right copy's return calls Finish, which hides
 * everything, runs the action and takes the oldest waiting request.
 */
#include "game/ui/BlinkAnimation.h"

#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace armory {

ARMORY_COMPONENT(BlinkAnimation) {
    fields.Add("m_Effect_Obj", &BlinkAnimation::m_Effect_Obj);
}

void BlinkAnimation::Awake() {
    m_Instance = engine::Ref<BlinkAnimation>(this);
    engine::Node& node = GetNode();
    if (node.ChildCount() >= 2) {
        righta = &node.Child(0)->Owner();
        lefta = &node.Child(1)->Owner();
        imgRight = righta->GetComponent<engine::Image>();
        imgLeft = lefta->GetComponent<engine::Image>();
    }
    if (!m_Effect_Obj.Empty()) {
        engine::SceneObject& effect =
            engine::Instantiate(*engine::Resources::RequireTemplate(m_Effect_Obj.Path()), &node);
        effect.GetNode().SetLocalPosition(engine::Vector3(0.0f));
        // Drawn behind the two guns.
        effect.GetNode().SetAsFirstSibling();
        m_Effect = &effect;
    }
    // Idle has to mean inactive, or the first PlayBlinkAnimation would queue its request with no
    // running animation to release it.
    GetSceneObject().SetActive(false);
}

void BlinkAnimation::PlayBlinkAnimation(const engine::Vector3& position, const SpriteRef& sprite,
                                        std::function<void()> action) {
    Request request{position, sprite, std::move(action)};
    if (GetSceneObject().ActiveSelf())
        m_Waiting.push_back(std::move(request));
    else
        Play(std::move(request));
}

void BlinkAnimation::Play(Request request) {
    if (m_Effect) m_Effect->SetActive(true);
    GetNode().SetPosition(request.position);
    if (imgRight) imgRight->SetSprite(request.sprite);
    if (imgLeft) imgLeft->SetSprite(request.sprite);
    m_Action = std::move(request.action);
    // Activation comes last, so the tweens start with the new position, sprites and action already
    // in place.
    GetSceneObject().SetActive(true);
}

void BlinkAnimation::OnEnable() {
    if (!righta || !lefta) return;
    const engine::Ref<BlinkAnimation> self(this);
    engine::Node& right = righta->GetNode();
    engine::Node& left = lefta->GetNode();
    engine::Tweens::LocalMoveX(right, kFlyOut, kHalfDuration).OnComplete([self, &right] {
        engine::Tweens::LocalMoveX(right, 0.0f, kHalfDuration).OnComplete([self] {
            if (self) self->Finish();
        });
    });
    // Both copies take the same 0.15 s out and 0.15 s back, so the right one alone reports the
    // end; a second report would run Finish twice.
    engine::Tweens::LocalMoveX(left, -kFlyOut, kHalfDuration).OnComplete([&left] {
        engine::Tweens::LocalMoveX(left, 0.0f, kHalfDuration);
    });
}

void BlinkAnimation::Finish() {
    GetSceneObject().SetActive(false);
    if (m_Effect) m_Effect->SetActive(false);
    // The object is already hidden and m_Action already emptied, so a merge requested inside the
    // action plays at once and its own action is not wiped afterwards.
    if (std::function<void()> action = std::exchange(m_Action, {})) action();
    // The action may have started a merge itself; the waiting ones then keep waiting for it.
    if (!GetSceneObject().ActiveSelf() && !m_Waiting.empty()) {
        Request next = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        Play(std::move(next));
    }
}

}  // namespace armory
