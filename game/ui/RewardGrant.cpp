/*
 * Offers the shared steps of a reward as separate static calls. Diamonds pays and logs, and its
 * record is what the caller hands to ShowPopUp; the other two only send events.
 */
#include "game/ui/RewardGrant.h"

#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/model/PlayerModel.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIMgr.h"

namespace armory {

namespace {
// Any start other than the bar's own POS means its centre.
constexpr int kCoinsFromCentre = 4;
}  // namespace

AssetChangeArgs RewardGrant::Diamonds(int num, int sourceId) {
    // Paid before the log is sent, so observers of the event find the new amount in the player
    // model.
    PlayerModel::Instance().AddDiamond(num);
    AssetChangeArgs record;
    record.m_AssetAddOrReduce = AssetAddOrReduce::Add;
    record.m_AssetTypes = AssetTypes::Diamond;
    record.m_ChangeNuml = num;
    DiamondLogArgs log;
    log.type = 1;
    log.sourceId = sourceId;
    log.diamondNum = num;
    // The log lives on this stack frame: observers must not keep the pointer after the call.
    Dispatcher::getInstance().Notify(EventName::DiamondLog, &log);
    return record;
}

void RewardGrant::ShowPopUp(const AssetChangeArgs& record, engine::SceneObject* layer) {
    UIMgr& manager = UIMgr::Instance();
    // If the view cannot be loaded nothing is shown; the payment does not depend on it.
    if (UIBase* popUp = manager.LoadUIByName("WindowsView", layer ? layer : manager.m_Second.Get(), false))
        popUp->Show(record);
}

void RewardGrant::VideoLog(int showType, int obj) {
    VideoLogArgs log;
    log.showType = showType;
    log.obj = obj;
    Dispatcher::getInstance().Notify(EventName::VideoLog, &log);
}

void RewardGrant::ShowCoinsAni() {
    Dispatcher::Param param;
    param.intValue = kCoinsFromCentre;
    Dispatcher::getInstance().Notify("ShowCoinsAni", &param);
}

}  // namespace armory
