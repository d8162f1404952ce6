/*
 * Turns battle events into what the player sees on the HUD. OnAwake subscribes to the dispatcher
 * and hands the view to GameManager, OnStart prepares the level's extras, and Show supplies the
 * weapon camera and canvas that the hit, health bar and arrow code reads later. Each hit arrives
 * as one "HPChange" record and is split into the player's side and the enemies' side. Update runs
 * the countdowns that hide what a hit or kill has shown. BeforOnDestroy drops the subscriptions,
 * whose handlers capture this view.
 */
#include "game/battle/GameView.h"

#include <array>
#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SnowStorm.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/DieOfCamerAni.h"
#include "game/battle/HPChangeItem.h"
#include "game/battle/LocationComponent.h"
#include "game/battle/LocationIndicator.h"
#include "game/battle/ShowDamageAni.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/core/PoolManager.h"
#include "game/core/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/model/LevelModel.h"
#include "game/model/WeaponModel.h"

namespace armory {

namespace {

constexpr const char* kClickSound = "ui_button";
constexpr const char* kTopChild = "Game/Top";
constexpr int kFirstLevelID = 10001;
// Paired by position with the handlers array in OnAwake, so a name added, removed or moved here
// needs the same change there. BeforOnDestroy unsubscribes from the same list.
constexpr std::array kObservedEvents = {"HPChange",         "UpdateEnemyNum", "EnemySpawnedToUpdateUI",
                                        "GameOverShowView", "Reloading",      "GameOverShowContinue"};

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

engine::Node& RootOf(engine::Node& node) {
    // Climbs until a node has no parent; a node without one is its own root. IsPlayersHit compares
    // such roots to tell whether two objects belong to one rig.
    engine::Node* root = &node;
    while (root->Parent()) root = root->Parent();
    return *root;
}

// Degrees about the world up axis from one horizontal direction to another.
float SignedAngleAboutUp(engine::Vector3 from, engine::Vector3 to) {
    from.y = 0.0f;
    to.y = 0.0f;
    const float cross = from.z * to.x - from.x * to.z;
    const float dot = from.x * to.x + from.z * to.z;
    // atan2 keeps the sign and covers the full turn: from +z to +x, cross is 1 and dot 0, which
    // gives 90; from +x to +z gives -90.
    return std::atan2(cross, dot) * 57.29578f;
}

}  // namespace

void GameView::OnAwake() {
    UIBase::OnAwake();
    if (btnSet) RegBtnClick(*btnSet, [this](engine::Node& node) { OnbtnSetClick(node); });
    if (btnReloading) RegBtnClick(*btnReloading, [this](engine::Node& node) { OnbtnReloadingClick(node); });
    // Both texts start from a full magazine; from then on ShowBullet changes only the current
    // count.
    const std::string magazine = std::to_string(GameManager::Instance().GetCurrentWeaponMagazine());
    if (txtCurrentBullet) txtCurrentBullet->SetText(magazine);
    if (txtMaxBullet) txtMaxBullet->SetText("/" + magazine);
    // The index decides which event each handler gets. The last two, "Reloading" and
    // "GameOverShowContinue", are observed but do nothing here.
    const std::array<Dispatcher::Callback, kObservedEvents.size()> handlers = {
        [this](EventRecord* record) { OnHPChange(record); },
        [this](EventRecord* record) { OnUpdateEnemyNum(record); },
        [this](EventRecord* record) { OnEnemySpawned(record); },
        [this](EventRecord* record) { OnGameOverShowView(record); },
        [](EventRecord*) {},
        [](EventRecord*) {},
    };
    Dispatcher& dispatcher = Dispatcher::getInstance();
    for (std::size_t i = 0; i < kObservedEvents.size(); ++i)
        dispatcher.AddObserver(GetSceneObject(), kObservedEvents[i], handlers[i]);
    // GameScene reaches the HUD through this reference to close it before the result screen opens.
    GameManager::Instance().m_GameView = this;
}

void GameView::OnStart() {
    UIBase::OnStart();
    timer = 0.0f;
    RegisterPhoneClickBack();
    GameManager& game = GameManager::Instance();
    // Read once per HUD, so every damage number uses the weapon held when the HUD started.
    showDamage = WeaponModel::Instance().GetWeaponById(game.GetCurrentWeaponID()).ShowDamage();
    const Level& level = LevelModel::Instance().CurrentLevel();
    // The guide appears only while the first level is still uncompleted, and becomes the HUD's
    // first child. OnEnemyHit removes it at the first enemy death.
    if (level.ID() == kFirstLevelID && !level.Complete() && !GuideJunei.Empty()) {
        m_GuideObj = &engine::Instantiate(*engine::Resources::RequireTemplate(GuideJunei.Path()), &GetNode());
        m_GuideObj->GetNode().SetSiblingIndex(0);
    }
    if (engine::SceneObject* top = GetSceneObject().FindChild(kTopChild)) {
        engine::Node& node = top->GetNode();
        // Lowers the top bar by the notch height, so a bar at y -20 with a notch of 60 ends at
        // -80. x and z are reset to 0.
        node.SetLocalPosition(engine::Vector3(
            0.0f, node.LocalPosition().y - static_cast<float>(SDKMgr::GetNotchHeight()), 0.0f));
    }
}

void GameView::Show(const std::any& obj) {
    UIBase::Show(obj);
    // The any must hold a GameStartArgs by value, as GameScene passes it; with another type the
    // cast gives null and camera and canvas stay as they were.
    const auto* start = std::any_cast<GameStartArgs>(&obj);
    if (!start) return;
    if (start->m_Canvas) UI_Canvas = start->m_Canvas->GetComponent<engine::Canvas>();
    if (start->m_Camera) m_Camera = start->m_Camera->GetComponent<engine::Camera>();
    if (m_Camera && LevelModel::Instance().CurrentLevel().MapName() == kSnowMap) {
        engine::SceneObject& camera = m_Camera->GetSceneObject();
        // The check keeps a repeated Show from adding a second storm to the same camera.
        if (!camera.GetComponent<engine::SnowStorm>()) camera.AddComponent<engine::SnowStorm>();
    }
}

void GameView::ShowBullet(int num) {
    if (txtCurrentBullet) txtCurrentBullet->SetText(std::to_string(num));
}

void GameView::OnPhoneClickBack() {
    engine::Log::Info("OnPhoneClickBack");
}

void GameView::BeforOnDestroy() {
    UIBase::BeforOnDestroy();
    Dispatcher& dispatcher = Dispatcher::getInstance();
    for (const char* name : kObservedEvents) dispatcher.RemoveObserver(GetSceneObject(), name);
}

void GameView::Update() {
    const float dt = engine::Time::DeltaTime();
    // The main camera follows the weapon camera, so the death view starts where the player looked.
    if (engine::Camera* main = engine::Camera::Main(); main && m_Camera && main != m_Camera.Get()) {
        main->GetNode().SetPosition(m_Camera->GetNode().Position());
        main->GetNode().SetRotation(m_Camera->GetNode().Rotation());
    }
    timer += dt;
    GameManager::Instance().playOnceTimer = timer;
    // Only the first press is announced: send stays true afterwards.
    if (!send && engine::Input::Current().PointerPressed()) {
        send = true;
        Dispatcher::getInstance().Notify("TouchController");
    }
    // The first test stops the countdown once it has run out, so the banner is hidden once: 0.01
    // left minus a 0.016 frame gives -0.006 and hides it, and the next frame skips the line.
    if (m_BannerLeft > 0.0f && (m_BannerLeft -= dt) <= 0.0f && imgOnShot)
        imgOnShot->GetSceneObject().SetActive(false);
    // Hiding the arrow also lets the next hit aim it again, since OnPlayerHit leaves a visible
    // arrow alone.
    if (m_HitArrowLeft > 0.0f && (m_HitArrowLeft -= dt) <= 0.0f) SetActive(Damage, false);
}

void GameView::OnbtnReloadingClick(engine::Node& node) {
    PlayBtnClickSound(kClickSound);
    ClickScaleAni(node);
    const std::string magazine = std::to_string(GameManager::Instance().GetCurrentWeaponMagazine());
    // The shown text stands for the magazine's state: "7" against "30" asks for a reload, while
    // "30" against "30" does nothing.
    if (txtCurrentBullet && txtCurrentBullet->String() != magazine)
        Dispatcher::getInstance().Notify("PlayerReloadGun");
}

void GameView::OnbtnSetClick(engine::Node& node) {
    PlayBtnClickSound(kClickSound);
    ClickScaleAni(node, [this] { OpenUI("GameSetView"); });
}

void GameView::OnUpdateEnemyNum(EventRecord* record) {
    if (const auto* param = dynamic_cast<const Dispatcher::Param*>(record); param && txtEnemiesAlive)
        txtEnemiesAlive->SetText(std::to_string(param->intValue));
}

void GameView::OnEnemySpawned(EventRecord* record) {
    const auto* args = dynamic_cast<const EnemySpawnArgs*>(record);
    if (!args || !args->m_Enemy || locationIndicator.Empty()) return;
    // Arrows go under arrowContainer, or directly under the HUD when the content names none.
    engine::SceneObject& arrow =
        engine::Instantiate(*engine::Resources::RequireTemplate(locationIndicator.Path()),
                            arrowContainer ? &arrowContainer->GetNode() : &GetNode());
    LocationIndicator* indicator = arrow.GetComponent<LocationIndicator>();
    if (!indicator) return;
    indicator->Init(m_Camera.Get(), args->m_Enemy.Get());
    indicator->m_Canvas = UI_Canvas;
    // Links the arrow back to the enemy's LocationComponent, so that component can reach its own
    // arrow.
    if (args->m_LocationComponent)
        if (auto* location = args->m_LocationComponent->GetComponent<LocationComponent>())
            location->m_LocationIndicator = indicator;
}

void GameView::OnHPChange(EventRecord* record) {
    const auto* args = dynamic_cast<const DamageArgs*>(record);
    if (!args) return;
    if (args->isPlayer)
        OnPlayerHit(*args);
    else
        OnEnemyHit(*args);
}

bool GameView::IsPlayersHit(const DamageArgs& args) const {
    // Without a camera there is nobody else to tell the player from. The player's shots come from
    // somewhere in the rig that carries the weapon camera.
    if (!m_Camera) return true;
    // A hit without an attacker is not the player's.
    return args.attackGo && &RootOf(args.attackGo->GetNode()) == &RootOf(m_Camera->GetNode());
}

void GameView::OnEnemyHit(const DamageArgs& args) {
    const bool own = IsPlayersHit(args);
    // The number shown is the weapon's display value, not the health lost. A headshot doubles it
    // in red: 40 becomes 80.
    if (own && m_AimPoint)
        if (engine::SceneObject* number = PoolManager::Instance().GetObject(ShowDamageAni::kPoolName)) {
            number->GetNode().SetParent(&m_AimPoint->GetNode(), false);
            number->SetActive(true);
            if (auto* ani = number->GetComponent<ShowDamageAni>())
                ani->Show(args.isHeadShot ? showDamage * 2 : showDamage,
                          args.isHeadShot ? engine::Color{1.0f, 0.0f, 0.0f, 1.0f} : engine::Color{});
        }
    // Comes before the death check so that the killing hit reaches the bar too.
    ShowHealthBar(args);
    // Health of exactly 0 or below is a death; 1 is not.
    if (args.damageLaterHP > 0) return;

    GameManager& game = GameManager::Instance();
    game.killNum += 1;
    if (m_GuideObj) engine::SceneObject::Destroy(m_GuideObj.Get());
    ForgetHealthBar(args.damageGo.Get());
    // What follows is the player's alone, so a death caused by anyone else neither feeds the
    // streak nor plays a voice.
    if (!own) return;
    if (args.isHeadShot) game.headShot += 1;
    const KillStreak::Call call = m_Streak.OnKill(args.isHeadShot, engine::Time::TimeSinceStart());
    if (!call.voice.empty()) SoundManager::Instance().PlayAudio(call.voice);
    // banner indexes shotSprites and must not be negative. When the list is too short, the kill
    // still counts but shows no new banner.
    if (imgOnShot && call.banner < static_cast<int>(shotSprites.size())) {
        imgOnShot->SetSprite(shotSprites[static_cast<std::size_t>(call.banner)]);
        imgOnShot->GetSceneObject().SetActive(true);
        // Another kill within the second restarts the full time.
        m_BannerLeft = kBannerSeconds;
    }
}

HPChangeItem* GameView::FindHealthBar(const engine::SceneObject* enemy) const {
    for (const auto& [target, item] : HPChangeItemDic)
        if (target.Get() == enemy) return item.Get();
    return nullptr;
}

void GameView::ForgetHealthBar(const engine::SceneObject* enemy) {
    // Also sweeps out entries whose enemy no longer exists, so the list does not keep them.
    std::erase_if(HPChangeItemDic,
                  [enemy](const auto& entry) { return !entry.first || entry.first.Get() == enemy; });
}

void GameView::ShowHealthBar(const DamageArgs& args) {
    if (!args.damageGo) return;
    HPChangeItem* item = FindHealthBar(args.damageGo.Get());
    // A bar given back to its pool (its enemy died) counts as none.
    if (item && !item->GetSceneObject().ActiveSelf() && !item->damageGo) item = nullptr;
    // Tells the bar's Show whether it was already following this enemy or has just been fetched.
    const bool received = item != nullptr;
    if (!item) {
        engine::SceneObject* bar = PoolManager::Instance().GetObject(HPChangeItem::kPoolName);
        item = bar ? bar->GetComponent<HPChangeItem>() : nullptr;
        if (!item) return;
        bar->GetNode().SetParent(&GetNode(), false);
        HPChangeItemDic.emplace_back(args.damageGo, item);
    }
    item->GetSceneObject().SetActive(true);
    // Set on each hit and before Show, so a bar first used before the HUD had its camera and
    // canvas gets them later.
    item->m_Camera = m_Camera;
    item->UI_Canvas = UI_Canvas;
    item->Show(args, received);
}

void GameView::OnPlayerHit(const DamageArgs& args) {
    // While the arrow is visible, further hits neither turn it nor extend its half second; the
    // health below is still updated.
    if (Damage && !Damage->ActiveSelf()) {
        Damage->SetActive(true);
        m_HitArrowLeft = kHitArrowSeconds;
        if (m_Camera && args.attackGo) {
            const engine::Vector3 toAttacker =
                args.attackGo->GetNode().Position() - m_Camera->GetNode().Position();
            // Measured from the attacker to the rig's forward: with forward +z, an attacker
            // straight ahead gives 0, one towards +x gives -90 and one towards -x gives 90.
            const float angle = SignedAngleAboutUp(toAttacker, RootOf(m_Camera->GetNode()).Forward());
            Damage->GetNode().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
        }
    }
    const int hp = args.damageLaterHP;
    if (txtHP) txtHP->SetText(std::to_string(hp));
    if (imgHP) {
        // The bar counts 100 health as full, so 75 fills 0.75.
        imgHP->SetFillAmount(static_cast<float>(hp) * 0.01f);
        const std::size_t look = hp >= 90 ? 0 : hp >= 60 ? 1 : 2;
        if (look < hpSprites.size()) imgHP->SetSprite(hpSprites[look]);
    }
    // Switches on at 30, not at 31, and only once: nothing in this class clears m_LowHealth or
    // hides the overlay again.
    if (hp <= kLowHealth && !m_LowHealth) {
        m_LowHealth = true;
        SetActive(imgDamage, true);
    }
}

void GameView::OnGameOverShowView(EventRecord* record) {
    const auto* args = dynamic_cast<const OverArgs*>(record);
    // GameScene answers the same event by closing the HUD too, so Close has to bear being called
    // twice.
    Close();
    if (args && !args->isWin) {
        GetSceneObject().SetActive(false);
        if (engine::Camera* main = engine::Camera::Main()) {
            engine::SceneObject& camera = main->GetSceneObject();
            // Reuses the fade if the main camera already carries one. Update has kept that camera
            // on the weapon camera's position and rotation.
            DieOfCamerAni* fade = camera.GetComponent<DieOfCamerAni>();
            if (!fade) fade = &camera.AddComponent<DieOfCamerAni>();
            fade->Show();
        }
    }
}

// m_Camera and UI_Canvas are not listed because Show fills them at run time. The order inside
// hpSprites and shotSprites matters, as code picks from them by index.
ARMORY_COMPONENT(GameView) {
    fields.Include<UIBase>();
    fields.Add("btnSet", &GameView::btnSet);
    fields.Add("btnReloading", &GameView::btnReloading);
    fields.Add("txtCurrentBullet", &GameView::txtCurrentBullet);
    fields.Add("txtMaxBullet", &GameView::txtMaxBullet);
    fields.Add("txtEnemiesAlive", &GameView::txtEnemiesAlive);
    fields.Add("txtHP", &GameView::txtHP);
    fields.Add("imgHP", &GameView::imgHP);
    fields.Add("hpSprites", &GameView::hpSprites);
    fields.Add("imgOnShot", &GameView::imgOnShot);
    fields.Add("shotSprites", &GameView::shotSprites);
    fields.Add("imgDamage", &GameView::imgDamage);
    fields.Add("Damage", &GameView::Damage);
    fields.Add("m_AimPoint", &GameView::m_AimPoint);
    fields.Add("locationIndicator", &GameView::locationIndicator);
    fields.Add("arrowContainer", &GameView::arrowContainer);
    fields.Add("GuideJunei", &GameView::GuideJunei);
}

}  // namespace armory
