/*
 * Fills the reward pop-up from the opener's argument and reacts to Claim. OnAwake finds the
 * widgets by name, Show copies the argument and picks the text and picture for its reward type,
 * and OnClaimClick later reads that same copy to choose which events to send. Widgets missing from
 * the template stay null and are checked before each use, so one template need not hold them all.
 */
#include "game/ui/WindowsView.h"

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventName.h"
#include "game/model/UserModel.h"
#include "game/ui/WeaponSprites.h"

namespace armory {

// Only the base's UI field comes from the template; the widget references are looked up in
// OnAwake, so they are not registered here.
ARMORY_COMPONENT(WindowsView) {
    fields.Include<UIBase>();
}

namespace {

// Depth first below from, in child order.
void CollectNamed(const engine::SceneObject& from, std::string_view name,
                  std::vector<engine::SceneObject*>& found) {
    // A match is added before its own children are searched, so an outer object comes ahead of a
    // nested one with the same name.
    for (const auto& child : from.Children()) {
        if (child->Name() == name) found.push_back(child.get());
        CollectNamed(*child, name, found);
    }
}

// With several matches the first in depth-first order wins, without a message; only a complete
// miss is logged.
engine::SceneObject* FindNamed(const engine::SceneObject& from, std::string_view name) {
    std::vector<engine::SceneObject*> found;
    CollectNamed(from, name, found);
    if (found.empty()) {
        engine::Log::Error("WindowsView: no \"{}\" below {}", name, from.Path());
        return nullptr;
    }
    return found.front();
}

template <class T>
T* FindNamed(const engine::SceneObject& from, std::string_view name) {
    engine::SceneObject* object = FindNamed(from, name);
    return object ? object->GetComponent<T>() : nullptr;
}

// Unlike FindNamed this follows an exact path from parent and stays silent when the parent, the
// child or the component is missing.
template <class T>
T* ChildComponent(const engine::Ref<engine::SceneObject>& parent, std::string_view path) {
    engine::SceneObject* child = parent ? parent->FindChild(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void WindowsView::OnAwake() {
    UIBase::OnAwake();
    // A template that does not set UI is searched from the view's own root instead.
    const engine::SceneObject& panel = UI ? *UI : GetSceneObject();
    btnClaim = FindNamed<engine::Button>(panel, "btnClaim");
    imgCoins = FindNamed<engine::Image>(panel, "imgCoins");
    imgRewardBox = FindNamed<engine::Image>(panel, "imgRewardBox");
    imgRewardDiamond = FindNamed<engine::Image>(panel, "imgRewardDiamond");
    imgRewardTili = FindNamed<engine::Image>(panel, "imgRewardTili");
    // The gun pictures share one name, so all of them are collected rather than just the first.
    // Finding none is not logged.
    std::vector<engine::SceneObject*> guns;
    CollectNamed(panel, "imgRewardQiang", guns);
    for (engine::SceneObject* gun : guns)
        if (engine::Image* image = gun->GetComponent<engine::Image>()) imgRewardQiang.emplace_back(image);
    // Must be found before txtDiamond and txtStemina, whose paths start from it.
    imgRewardGift = FindNamed(panel, "imgRewardGift");
    txtNum = FindNamed<engine::Text>(panel, "txtNum");
    txtDiamond = ChildComponent<engine::Text>(imgRewardGift, "Reward_Diamond/txtDiamond");
    txtStemina = ChildComponent<engine::Text>(imgRewardGift, "Reward_Stemina/txtStemina");
    if (btnClaim) RegBtnClick(*btnClaim, [this](engine::Node&) { OnClaimClick(); });
}

void WindowsView::OnStart() {
    UIBase::OnStart();
    // Held so that the back key cannot reach the view below; this view ignores it.
    RegisterPhoneClickBack();
}

// Missing widgets are left out of the list, so a null picture matches no entry and everything is
// hidden.
void WindowsView::ShowOnly(engine::SceneObject* picture) {
    std::vector<engine::SceneObject*> pictures;
    for (const engine::Ref<engine::Image>& image : {imgCoins, imgRewardBox, imgRewardDiamond, imgRewardTili})
        if (image) pictures.push_back(&image->GetSceneObject());
    for (const engine::Ref<engine::Image>& gun : imgRewardQiang)
        if (gun) pictures.push_back(&gun->GetSceneObject());
    if (imgRewardGift) pictures.push_back(imgRewardGift.Get());
    for (engine::SceneObject* each : pictures) each->SetActive(each == picture);
}

void WindowsView::Show(const std::any& obj) {
    UIBase::Show(obj);
    // The pointer form of any_cast gives nullptr instead of throwing when obj is empty or holds
    // another type. The match is exact, so openers must pass an AssetChangeArgs by value, not a
    // pointer to one.
    const auto* args = std::any_cast<AssetChangeArgs>(&obj);
    if (!args) {
        engine::Log::Error("WindowsView is shown with an AssetChangeArgs");
        return;
    }
    // Kept as a copy because Claim comes long after this call, when the opener's object may be
    // gone.
    m_AssetChangeArgs = *args;
    // Turns an empty reference into nullptr, which ShowOnly takes as "hide them all".
    const auto objectOf = [](const auto& ref) { return ref ? &ref->GetSceneObject() : nullptr; };
    const std::string changeNum = "X " + std::to_string(m_AssetChangeArgs.m_ChangeNuml);
    switch (m_AssetChangeArgs.m_AssetTypes) {
        case AssetTypes::Diamond:
            SetText(txtNum, changeNum);
            ShowOnly(objectOf(imgRewardDiamond));
            break;
        case AssetTypes::Stamina:
            SetText(txtNum, changeNum);
            ShowOnly(objectOf(imgRewardTili));
            break;
        case AssetTypes::Box:
            SetText(txtNum, "X " + std::to_string(kBoxRewardCount));
            ShowOnly(objectOf(imgRewardBox));
            break;
        // intValue serves as both the level in the label and the weapon ID for the sprite: 7 reads
        // "LV. 7 X3" and loads the icon of weapon 7.
        case AssetTypes::Gun: {
            SetText(txtNum, "LV. " + std::to_string(m_AssetChangeArgs.intValue) + " X3");
            const std::string sprite = GetWeaponSprite(m_AssetChangeArgs.intValue);
            for (const engine::Ref<engine::Image>& gun : imgRewardQiang)
                if (gun) gun->SetSprite(sprite);
            // Calling front() on an empty vector is undefined, so a template without gun pictures
            // passes nullptr.
            ShowOnly(imgRewardQiang.empty() ? nullptr : objectOf(imgRewardQiang.front()));
            break;
        }
        case AssetTypes::Gift:
            // A gift has two amounts, each with its own text inside the gift picture, so the
            // single number is hidden.
            if (txtNum) txtNum->GetSceneObject().SetActive(false);
            ShowOnly(imgRewardGift.Get());
            SetText(txtDiamond, "X " + std::to_string(m_AssetChangeArgs.diamond));
            SetText(txtStemina, "X " + std::to_string(m_AssetChangeArgs.stamina));
            break;
        case AssetTypes::Gold:
            // showNum is already a string and is shown as it stands, so "500" reads "+500";
            // m_ChangeNuml is not used for gold.
            SetText(txtNum, "+" + m_AssetChangeArgs.showNum);
            ShowOnly(objectOf(imgCoins));
            break;
    }
}

void WindowsView::OnClaimClick() {
    PlayBtnClickSound("ui_button");
    Dispatcher& dispatcher = Dispatcher::getInstance();
    switch (m_AssetChangeArgs.m_AssetTypes) {
        case AssetTypes::Diamond:
            dispatcher.Notify(EventName::UI_UpdateDiamond);
            break;
        case AssetTypes::Stamina:
            dispatcher.Notify(EventName::UI_UpdateStamina);
            break;
        case AssetTypes::Gift:
            dispatcher.Notify(EventName::UI_UpdateDiamond);
            dispatcher.Notify(EventName::UI_UpdateStamina);
            break;
        case AssetTypes::Box: {
            UserModel& user = UserModel::Instance();
            if (user.FirstClickBoxFree()) {
                // Cleared before the event goes out, so a listener that checks the flag sees it
                // spent and a later box claim sends no second event.
                user.SetFirstClickBoxFree(false);
                LoginArgs login;
                login.loginType = LoginType::FirstClickBoxFree;
                dispatcher.Notify(EventName::LOGIN, &login);
            }
            break;
        }
        case AssetTypes::Gun:
        case AssetTypes::Gold:
            break;
    }
    // A copy: the action may open or close views, this one included.
    if (const std::function<void()> action = m_AssetChangeArgs.closeAction) action();
    // Runs after the action, which may have opened another view on top. RemoveView erases only
    // this view's entry, so that new view stays on the stack and keeps the back key.
    Close();
}

}  // namespace armory
