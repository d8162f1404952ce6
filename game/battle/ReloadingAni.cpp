/*
 * Plays a reload: one by one the cartridges fly to the start anchor and are attached to it, and
 * the anchor then slides a share of the way to the end, carrying those already loaded. After the
 * last one it calls closeAction and destroys its own object.
 */
#include "game/battle/ReloadingAni.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/SoundManager.h"

namespace armory {

void ReloadingAni::Init(std::function<void()> close) {
    closeAction = std::move(close);
}

void ReloadingAni::Start() {
    StartRoutine(Play());
}

engine::Routine ReloadingAni::Play() {
    if (!items || !m_Start || !m_End) co_return;
    // Both ends are read once, because m_Start itself moves during the loop.
    const engine::Vector3 start = m_Start->GetNode().Position();
    const engine::Vector3 end = m_End->GetNode().Position();
    std::vector<engine::Ref<engine::SceneObject>> cartridges;
    // Listed up front, since the loop gives the children a new parent as it goes.
    for (const auto& child : items->Children()) cartridges.emplace_back(child.get());
    const float count = static_cast<float>(cartridges.size());
    for (std::size_t i = 0; i < cartridges.size(); ++i) {
        if (engine::SceneObject* item = cartridges[i].Get()) {
            engine::Node& node = item->GetNode();
            if (auto* image = item->GetComponent<engine::Image>())
                engine::Tweens::Color(*image, engine::Color{}, kStepSeconds);
            engine::Tweens::Move(node, start, kStepSeconds);
            engine::Tweens::LocalRotate(node, engine::Vector3(0.0f), kStepSeconds);
            node.SetParent(&m_Start->GetNode(), true);
        }
        SoundManager::Instance().PlayAudio("reload");
        // Lasts as long as the tweens, so the anchor slides only after the cartridge's flight
        // time.
        co_await engine::Wait::Seconds(kStepSeconds);
        if (!m_Start) co_return;
        // With 4 cartridges, the first slide ends a quarter of the way along.
        const engine::Vector3 target = start + (end - start) * (static_cast<float>(i + 1) / count);
        // Eases in: each frame covers a growing share of what is left.
        for (float t = 0.0f; t < 1.0f; co_await engine::Wait::Frame()) {
            // If each frame adds 0.25, the distance left shrinks to 75%, 37.5%, about 9% and then
            // 0, so the anchor lands exactly on target.
            t += kSlideRate * engine::Time::DeltaTime();
            engine::Node& anchor = m_Start->GetNode();
            anchor.SetPosition(anchor.Position() + (target - anchor.Position()) * std::clamp(t, 0.0f, 1.0f));
        }
    }
    if (closeAction) closeAction();
    engine::SceneObject::Destroy(&GetSceneObject());
}

ARMORY_COMPONENT(ReloadingAni) {
    fields.Add("items", &ReloadingAni::items);
    fields.Add("m_Start", &ReloadingAni::m_Start);
    fields.Add("m_End", &ReloadingAni::m_End);
}

}  // namespace armory
