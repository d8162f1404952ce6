#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "game/battle/KillStreak.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace armory {

class EventRecord;
class HPChangeItem;
struct DamageArgs;

// The battle HUD: health, ammunition, enemies left, damage numbers and health bars over hit
// enemies, kill banners with announcer voices, the hit-direction arrow, the low-health overlay
// and an off-screen arrow per enemy. Banners, voices, numbers and headshots follow the player's
// own hits; every death counts as a kill of the level.
class GameView : public UIBase {
public:
    static constexpr int kLowHealth = 30;
    static constexpr float kBannerSeconds = 1.0f;
    static constexpr float kHitArrowSeconds = 0.5f;
    static constexpr const char* kSnowMap = "002";

    // A GameStartArgs: the canvas and the weapon camera.
    void Show(const std::any& obj) override;
    void OnPhoneClickBack() override;
    // The cartridges left in the magazine.
    void ShowBullet(int num);

    engine::Ref<engine::Button> btnSet;
    engine::Ref<engine::Button> btnReloading;
    engine::Ref<engine::Text> txtCurrentBullet;
    engine::Ref<engine::Text> txtMaxBullet;
    engine::Ref<engine::Text> txtEnemiesAlive;
    engine::Ref<engine::Text> txtHP;
    engine::Ref<engine::Image> imgHP;
    // At 90 or more, 60 to 89, below 60.
    std::vector<std::string> hpSprites;
    engine::Ref<engine::Image> imgOnShot;
    // Headshot kill, kill, then the three streak steps.
    std::vector<std::string> shotSprites;
    engine::Ref<engine::SceneObject> imgDamage;
    engine::Ref<engine::SceneObject> Damage;
    engine::Ref<engine::SceneObject> m_AimPoint;
    engine::ResourcePath locationIndicator;
    engine::Ref<engine::SceneObject> arrowContainer;
    engine::ResourcePath GuideJunei;

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Canvas> UI_Canvas;
    engine::Ref<engine::SceneObject> m_GuideObj;
    float timer = 0.0f;
    bool send = false;
    int showDamage = 0;

    // The bar over each damaged enemy, until it dies.
    std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Ref<HPChangeItem>>> HPChangeItemDic;

protected:
    ARMORY_COMPONENT_ACCESS(GameView);

    void OnAwake() override;
    void OnStart() override;
    void BeforOnDestroy() override;
    void Update() override;

private:
    void OnbtnReloadingClick(engine::Node& node);
    void OnbtnSetClick(engine::Node& node);
    void OnHPChange(EventRecord* record);
    void OnEnemyHit(const DamageArgs& args);
    void OnPlayerHit(const DamageArgs& args);
    void OnUpdateEnemyNum(EventRecord* record);
    void OnEnemySpawned(EventRecord* record);
    void OnGameOverShowView(EventRecord* record);
    void ShowHealthBar(const DamageArgs& args);
    bool IsPlayersHit(const DamageArgs& args) const;
    HPChangeItem* FindHealthBar(const engine::SceneObject* enemy) const;
    void ForgetHealthBar(const engine::SceneObject* enemy);

    KillStreak m_Streak;
    float m_BannerLeft = 0.0f;
    float m_HitArrowLeft = 0.0f;
    bool m_LowHealth = false;
};

}  // namespace armory
