/*
 * Runs the gun picker: a carousel of guns beside a panel with the stats of one of them. The icons
 * arrive through Show, OnStart fills the carousel and opens on the gun in use, and each item is
 * given a callback that leads to ShowWeaponInfo. That method records the shown gun in weaponID,
 * which the select button later reads to make it the current gun. List indices count from 0 and
 * gun IDs from 1.
 */
#include "game/idle/WeaponView.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/Dispatcher.h"
#include "game/core/UtilTools.h"
#include "game/idle/DragComponent.h"
#include "game/idle/DragItemComponent.h"
#include "game/idle/WeaponStatsDisplay.h"
#include "game/model/WeaponModel.h"

namespace armory {

namespace {
// Locked guns are drawn as black silhouettes.
const engine::Color kNormal{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// The two helpers let the panel code run with references that were left unset.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void WeaponView::Show(const std::any& obj) {
    UIBase::Show(obj);
    // The pointer form of any_cast yields null for an empty or differently typed argument instead
    // of throwing, and the icons then stay as they were. The vector is copied, so the caller's
    // need not outlive the call.
    if (const auto* sprites = std::any_cast<std::vector<SpriteRef>>(&obj)) weaponSprites = *sprites;
}

void WeaponView::OnStart() {
    UIBase::OnStart();
    WeaponModel& weapons = WeaponModel::Instance();
    const int count = weapons.WeaponCount();
    RegisterPhoneClickBack();
    if (m_ScrollView) {
        // Installed before the count is set, so that a fill started by the new count finds it.
        m_ScrollView->SetFillCallback([this](int index, engine::Node& cell) { OnRenderItem(index, cell); });
        m_ScrollView->SetTotalCount(count);
    }
    const int current = weapons.CurrentWeapon().ID();
    if (m_DragComponent) m_DragComponent->Init(current - 1, count);
    // Fills the panel and sets weaponID at once, without waiting for the carousel to report an
    // item.
    ShowWeaponInfo(current - 1);
    if (btnSelectWeapon) RegBtnClick(*btnSelectWeapon, [this](engine::Node& node) { OnSelectClick(node); });
    if (btnBack)
        RegBtnClick(*btnBack, [this](engine::Node& node) {
            PlayBtnClickSound("ui_button");
            ClickScaleAni(node, [this] { Close(); });
        });
    if (btnLast)
        RegBtnClick(*btnLast, [this](engine::Node&) {
            PlayBtnClickSound("ui_button");
            if (m_DragComponent) m_DragComponent->Last();
        });
    if (btnNext)
        RegBtnClick(*btnNext, [this](engine::Node&) {
            PlayBtnClickSound("ui_button");
            if (m_DragComponent) m_DragComponent->Next();
        });
    GetNode().SetAsLastSibling();
}

void WeaponView::OnPhoneClickBack() {
    UIBase::OnPhoneClickBack();
    Close();
}

void WeaponView::OnRenderItem(int index, engine::Node& cell) {
    Logw::Log("WeaponView item " + std::to_string(index));
    auto* item = cell.Owner().GetComponent<DragItemComponent>();
    if (!item || !m_ScrollView) return;
    if (engine::Image* picture = item->Img()) {
        // With fewer icons than guns, the cell keeps the picture it has; the tint below is still
        // applied.
        if (index < static_cast<int>(weaponSprites.size()))
            picture->SetSprite(weaponSprites[static_cast<std::size_t>(index)]);
        // Both colours are written out because cells are reused: one that last showed a locked gun
        // would otherwise stay black for an unlocked one.
        picture->SetColor(WeaponModel::Instance().GetWeaponById(index + 1).Locked() ? kBlack : kNormal);
    }
    item->Init(index, m_ScrollView->GetSceneObject(), [this](int i) { ShowWeaponInfo(i); });
}

void WeaponView::ShowWeaponInfo(int i) {
    const WeaponModel& weapons = WeaponModel::Instance();
    // An index outside the list leaves the panel and weaponID on the gun shown before.
    if (i < 0 || i >= weapons.WeaponCount()) return;
    const Weapon& weapon = weapons.GetWeaponById(i + 1);
    weaponID = weapon.ID();
    SetText(txtWeaponID, std::to_string(weapon.ID()));
    SetText(txtWeaponName, weapon.WeaponName());
    const WeaponStatsDisplay::Texts texts{txt_m_Damage, txt_m_Magazine, txt_m_FireRate, txt_m_Recoil};
    const WeaponStatsDisplay::Bars bars{img_m_Damage, img_m_Magazine, img_m_FireRate, img_m_Recoil};
    if (weapon.Locked()) {
        // Called for the type icon, which a locked gun still shows. ShowUnknown must come second,
        // as it overwrites the real texts and bars just written.
        WeaponStatsDisplay::Show(weapon, texts, bars, imgWeaponType.Get(), weaponTypes);
        WeaponStatsDisplay::ShowUnknown(texts, bars);
        if (btnSelectWeapon) btnSelectWeapon->GetSceneObject().SetActive(false);
        SetActive(imgUsing, false);
        SetActive(imgLocked, true);
        // Replaces the name set above; the gun's number stays readable.
        SetText(txtWeaponName, "? ? ?");
        return;
    }
    WeaponStatsDisplay::Show(weapon, texts, bars, imgWeaponType.Get(), weaponTypes);
    const bool inUse = weapons.CurrentWeapon().ID() == weapon.ID();
    // The select button and the in-use mark exclude each other: the gun already carried cannot be
    // selected again.
    if (btnSelectWeapon) btnSelectWeapon->GetSceneObject().SetActive(!inUse);
    SetActive(imgUsing, inUse);
    SetActive(imgLocked, false);
}

void WeaponView::OnSelectClick(engine::Node& node) {
    PlayBtnClickSound("ui_button");
    // Clicks are ignored until the carousel has settled, though the sound has already played.
    if (!m_DragComponent || !m_DragComponent->Settled()) return;
    ClickScaleAni(node, [this] {
        WeaponModel& weapons = WeaponModel::Instance();
        // weaponID is read when this callback runs, not when the button was clicked, so the lock
        // is tested here. The test for values below 1 comes first and keeps the initial 0 away
        // from GetWeaponById.
        if (weaponID < 1 || weapons.GetWeaponById(weaponID).Locked()) return;
        weapons.SetCurrentWeaponByID(weaponID);
        // Redraws the panel after the change, which swaps the select button for the in-use mark.
        ShowWeaponInfo(weaponID - 1);
        // The text is the event's name; changing its spelling here alone would cut off its
        // listeners.
        Dispatcher::getInstance().Notify("UpdateCurretnWeapon");
    });
}

// weaponSprites is not registered because it is handed over in Show.
ARMORY_COMPONENT(WeaponView) {
    fields.Include<UIBase>();
    fields.Add("m_ScrollView", &WeaponView::m_ScrollView);
    fields.Add("m_DragComponent", &WeaponView::m_DragComponent);
    fields.Add("btnBack", &WeaponView::btnBack);
    fields.Add("btnSelectWeapon", &WeaponView::btnSelectWeapon);
    fields.Add("btnLast", &WeaponView::btnLast);
    fields.Add("btnNext", &WeaponView::btnNext);
    fields.Add("imgUsing", &WeaponView::imgUsing);
    fields.Add("imgLocked", &WeaponView::imgLocked);
    fields.Add("txt_m_Damage", &WeaponView::txt_m_Damage);
    fields.Add("txt_m_Magazine", &WeaponView::txt_m_Magazine);
    fields.Add("txt_m_FireRate", &WeaponView::txt_m_FireRate);
    fields.Add("txt_m_Recoil", &WeaponView::txt_m_Recoil);
    fields.Add("img_m_Damage", &WeaponView::img_m_Damage);
    fields.Add("img_m_Magazine", &WeaponView::img_m_Magazine);
    fields.Add("img_m_FireRate", &WeaponView::img_m_FireRate);
    fields.Add("img_m_Recoil", &WeaponView::img_m_Recoil);
    fields.Add("imgWeaponType", &WeaponView::imgWeaponType);
    fields.Add("txtWeaponName", &WeaponView::txtWeaponName);
    fields.Add("txtWeaponID", &WeaponView::txtWeaponID);
    fields.Add("weaponTypes", &WeaponView::weaponTypes);
}

}  // namespace armory
