#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Decimal.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace armory {

class Task;
class TaskView;

// One row of the task list: description, progress bar, reward and the collect button. The row
// keeps the task's ID and finds the task in the model each time, so it never holds on to it.
class TaskItem : public engine::Component {
public:
    // The gold a gold task pays: the board's gun price times RewardNum rounded to cents.
    static Decimal GoldReward(const Task& task, const Decimal& gunPrice);

    void Init(const Task& task, TaskView& view);
    // Pays a finished task's reward once and shows it in the reward pop-up.
    void OnbtnGetClick();

    int taskID = -1;
    engine::Ref<TaskView> taskView;

    // Set in the row's template.
    std::string btn_3;
    engine::Ref<engine::Text> txtRewardNum;
    engine::Ref<engine::Image> imgRewardTypeGold;
    engine::Ref<engine::Image> imgRewardTypeDiamond;
    engine::Ref<engine::Image> imgRewardStamina;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::SceneObject> goGeted;

    void Start() override;

private:
    ARMORY_COMPONENT_ACCESS(TaskItem);

    void RefreshButton(const Task& task);
    void ShowReward(const Task& task);
};

}  // namespace armory
