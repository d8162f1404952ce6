#pragma once

#include <any>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/EventArgs.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Node;
class RecyclingList;
class SceneObject;
class Text;
}  // namespace engine

namespace armory {

class DragComponent;

// "WeaponView", the gun picker: a carousel of every gun in which the player chooses the gun
// carried into battles. Locked guns show as silhouettes with their stats hidden.
class WeaponView : public UIBase {
public:
    // obj is the board's gun icons (std::vector<SpriteRef>, entry n - 1 is level n).
    void Show(const std::any& obj) override;
    void OnPhoneClickBack() override;
    // Shows the gun of list item i (gun i + 1).
    void ShowWeaponInfo(int i);

    int weaponID = 0;

protected:
    ARMORY_COMPONENT_ACCESS(WeaponView);

    void OnStart() override;

private:
    void OnRenderItem(int index, engine::Node& cell);
    void OnSelectClick(engine::Node& node);

    engine::Ref<engine::RecyclingList> m_ScrollView;
    engine::Ref<DragComponent> m_DragComponent;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnSelectWeapon;
    engine::Ref<engine::Button> btnLast;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::SceneObject> imgUsing;
    engine::Ref<engine::SceneObject> imgLocked;
    engine::Ref<engine::Text> txt_m_Damage;
    engine::Ref<engine::Text> txt_m_Magazine;
    engine::Ref<engine::Text> txt_m_FireRate;
    engine::Ref<engine::Text> txt_m_Recoil;
    engine::Ref<engine::Image> img_m_Damage;
    engine::Ref<engine::Image> img_m_Magazine;
    engine::Ref<engine::Image> img_m_FireRate;
    engine::Ref<engine::Image> img_m_Recoil;
    engine::Ref<engine::Image> imgWeaponType;
    engine::Ref<engine::Text> txtWeaponName;
    engine::Ref<engine::Text> txtWeaponID;
    // Handgun, submachine gun, rifle, shotgun.
    std::vector<SpriteRef> weaponTypes;
    std::vector<SpriteRef> weaponSprites;
};

}  // namespace armory
