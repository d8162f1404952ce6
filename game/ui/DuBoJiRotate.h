#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace armory {

class DuBoJiItem;

enum class DuBoJiState {
    No = 0,
    AddSpeed = 1,
    ZhengChang = 2,
    SubSpeed = 3,
    Stop = 4,
};

// The light that runs around the wheel's ring: it speeds up from a step a second to ten a
// second, runs at full speed for a second, slows down over at least one more round and stops on
// the target slot, then waits a second and reports the slot. The slots are the DuBoJiItem
// children of this object, in ring order.
class DuBoJiRotate : public engine::Component {
public:
    using CloseAction = std::function<void(int id, int rewardType, int num)>;

    static constexpr float kStartStepSeconds = 1.0f;
    static constexpr float kFastStepSeconds = 0.1f;

    void StartRotate(int id, CloseAction action);
    // The slots, gathered at the first call (the view asks while the template is still waking).
    const std::vector<engine::Ref<DuBoJiItem>>& Items();
    DuBoJiState State() const { return m_DuBoJiState; }
    int CurIndex() const { return curIndex; }
    int TargetDis() const { return targetDis; }

    // Set in the template.
    std::string sprNo;
    std::string sprCur;

    void Update() override;

private:
    ARMORY_COMPONENT_ACCESS(DuBoJiRotate);

    // At most one step per frame, once the step interval has passed.
    void Move();
    void Light();

    std::vector<engine::Ref<DuBoJiItem>> items;
    int curIndex = 0;
    float speedTime = kStartStepSeconds;
    DuBoJiState m_DuBoJiState = DuBoJiState::No;
    int targetId = 0;
    CloseAction closeAction;
    float zhengChangTimer = 0.0f;
    float stopTimer = 0.0f;
    float moveTimer = 0.0f;
    int targetDis = 0;
    int shengyuDis = 0;
};

}  // namespace armory
