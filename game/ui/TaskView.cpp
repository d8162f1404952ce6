/*
 * When the page starts, it builds one row for each task in TaskModel by copying a template,
 * placing the copies down the container in list order and letting TaskItem::Init fill them. The
 * rows handle collecting by themselves; this view does the layout, the ad and the back button. The
 * list is built once, so tasks added later do not appear on an open page.
 */
#include "game/ui/TaskView.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "game/ads/AdBridge.h"
#include "game/model/PlayerModel.h"
#include "game/model/TaskModel.h"
#include "game/ui/TaskItem.h"

namespace armory {

ARMORY_COMPONENT(TaskView) {
    fields.Include<UIBase>();
    fields.Add("itemConitner", &TaskView::itemConitner);
    fields.Add("itemObj", &TaskView::itemObj);
    fields.Add("btnBack", &TaskView::btnBack);
}

void TaskView::OnAwake() {
    UIBase::OnAwake();
    if (btnBack) RegBtnClick(*btnBack, [this](engine::Node& node) { OnbtnBackClick(node); });
}

void TaskView::OnStart() {
    UIBase::OnStart();
    // Without a container or a row template the page opens with no rows.
    if (itemConitner && !itemObj.Empty()) {
        // Loaded once before the loop and shared by the copies.
        const engine::Resources::TemplatePtr row = engine::Resources::RequireTemplate(itemObj.Path());
        float y = 0.0f;
        for (const Task& task : TaskModel::Instance().listTask) {
            engine::SceneObject& copy = engine::Instantiate(*row, &itemConitner->GetNode());
            // Named by task, so scripts and tests can reach a row.
            copy.SetName("Task" + std::to_string(task.ID()));
            copy.GetNode().SetLocalPosition(engine::Vector3(0.0f, y, 0.0f));
            // Rows grow downwards from 0: the third one sits at minus twice kRowSpacing.
            y -= kRowSpacing;
            // Switched on explicitly, so a template kept inactive still gives visible rows.
            copy.SetActive(true);
            if (auto* item = copy.GetComponent<TaskItem>()) item->Init(task, *this);
        }
    }
    if (PlayerModel::Instance().iPlayerLv() > kAdsAboveLevel)
        if (AdBridge* bridge = AdBridge::Instance()) bridge->ShowMRecAds();
}

void TaskView::OnbtnBackClick(engine::Node& node) {
    ClickScaleAni(node, [this] { Close(); });
}

}  // namespace armory
