/*
 * Moves a light around a ring of slots with a small state machine driven by Update. StartRotate
 * enters AddSpeed, and each state hands over to the next until Stop reports the result and returns
 * to No. The states differ mainly in how they set speedTime, the seconds between steps; Move turns
 * that interval into steps and counts them in shengyuDis. Items must have gathered the slots
 * before Light or the distance calculation can use them, and Move sees to that.
 */
#include "game/ui/DuBoJiRotate.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/DuBoJiItem.h"

namespace armory {

ARMORY_COMPONENT(DuBoJiRotate) {
    fields.Add("sprNo", &DuBoJiRotate::sprNo);
    fields.Add("sprCur", &DuBoJiRotate::sprCur);
}

namespace {
constexpr float kFullSpeedSeconds = 1.0f;
constexpr float kStopSeconds = 1.0f;
constexpr float kSlowDownSpan = 0.7f;
constexpr float kSlowDownRate = 0.45f;
}  // namespace

const std::vector<engine::Ref<DuBoJiItem>>& DuBoJiRotate::Items() {
    if (items.empty())
        for (const auto& child : GetSceneObject().Children())
            if (auto* item = child->GetComponent<DuBoJiItem>()) items.emplace_back(item);
    return items;
}

void DuBoJiRotate::StartRotate(int id, CloseAction action) {
    targetId = id;
    closeAction = std::move(action);
    zhengChangTimer = 0.0f;
    m_DuBoJiState = DuBoJiState::AddSpeed;
}

void DuBoJiRotate::Light() {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->img)
            items[i]->img->SetSprite(static_cast<int>(i) == curIndex ? sprCur : sprNo);
}

void DuBoJiRotate::Move() {
    moveTimer += engine::Time::DeltaTime();
    if (moveTimer <= speedTime || Items().empty()) return;
    // Subtracting the interval instead of zeroing the timer carries the surplus over, so the
    // average pace does not depend on the frame rate.
    moveTimer -= speedTime;
    curIndex = (curIndex + 1) % static_cast<int>(items.size());
    Light();
    ++shengyuDis;
}

void DuBoJiRotate::Update() {
    const float dt = engine::Time::DeltaTime();
    switch (m_DuBoJiState) {
        case DuBoJiState::AddSpeed:
            // The interval shrinks by real time, from 1 s to 0.1 s in about 0.9 s.
            speedTime -= dt;
            Move();
            if (speedTime <= kFastStepSeconds) m_DuBoJiState = DuBoJiState::ZhengChang;
            break;
        case DuBoJiState::ZhengChang:
            zhengChangTimer += dt;
            Move();
            if (zhengChangTimer > kFullSpeedSeconds) {
                // The distance to the target around the ring plus one more round: never zero, so
                // the slow-down always has somewhere to go.
                const int ring = std::max(1, static_cast<int>(items.size()));
                // The inner remainder can be negative, hence the added ring. With 8 slots, the
                // light on 6 and target 2: -4 becomes 4, plus a round makes 12 steps, and 6 + 12
                // wraps to 2.
                targetDis = ((targetId - curIndex) % ring + ring) % ring + ring;
                shengyuDis = 0;
                m_DuBoJiState = DuBoJiState::SubSpeed;
            }
            break;
        case DuBoJiState::SubSpeed: {
            // The interval grows with the share of steps done: 0.1 s at the start, 0.2575 s
            // halfway (0.225 * 0.7 + 0.1), and towards 0.415 s at the end.
            const float a = static_cast<float>(shengyuDis) * kSlowDownRate / static_cast<float>(targetDis);
            speedTime = std::clamp(a, 0.0f, 1.0f) * kSlowDownSpan + kFastStepSeconds;
            Move();
            if (shengyuDis >= targetDis && curIndex == targetId) m_DuBoJiState = DuBoJiState::Stop;
            break;
        }
        case DuBoJiState::Stop:
            stopTimer += dt;
            if (stopTimer > kStopSeconds) {
                m_DuBoJiState = DuBoJiState::No;
                // If the slot's object is gone, the action still runs, with type -1 and amount 0.
                const DuBoJiItem* target = targetId >= 0 && targetId < static_cast<int>(items.size())
                                               ? items[targetId].Get()
                                               : nullptr;
                // A copy: the action closes the wheel, this component with it.
                if (const CloseAction action = closeAction)
                    action(targetId, target ? target->ZhaunPanRewardType : -1,
                           target ? target->ZhuanPanRewardNum : 0);
            }
            break;
        case DuBoJiState::No:
            break;
    }
}

}  // namespace armory
