/*
 * Routes dispatcher events into movement, aim and fire. Start registers the observers, drag steps
 * reach Aim, and Aim turns the view and starts the Shoot routine, which fires frame after frame
 * until the shoot component refuses. CameraUp adds recoil and crosshair spread, and Update takes
 * both back bit by bit. Drag and recoil turn the same camera but are kept as separate totals, so
 * settling undoes the recoil alone and leaves the player's aim where it was.
 */
#include "game/battle/PlayerControllerComponent.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CmdComponent.h"
#include "game/battle/MoveComponentPlus.h"
#include "game/battle/ShootComponent.h"
#include "game/core/Dispatcher.h"
#include "game/core/EventArgs.h"
#include "game/flow/GameManager.h"

namespace armory {

namespace {

// The order must match m_dir, since PlaceArms pairs arm i with direction i: Dir_Up with (0, 1),
// Dir_Right with (1, 0).
constexpr const char* kArmNames[] = {"Dir_Up", "Dir_Right", "Dir_Down", "Dir_Left"};
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
// OnDestroy removes exactly these names, so an event newly observed in Start has to be listed here
// too; the callbacks capture this.
constexpr const char* kObservedEvents[] = {"KeySpaceDown", "KeyDown",   "KeyUp",
                                           "TouchBegin",   "TouchMove", "PlayerReloadGun"};

void Tint(engine::SceneObject& object, const engine::Color& color) {
    if (auto* image = object.GetComponent<engine::Image>()) image->SetColor(color);
}

}  // namespace

void PlayerControllerComponent::Start() {
    engine::SceneObject& self = GetSceneObject();
    m_moveComponent = GetComponent<MoveComponentPlus>();
    m_shootComponent = GetComponent<ShootComponent>();
    m_cmdComponent = GetComponent<CmdComponent>();
    m_weaponAnimation = self.GetComponentInChildren<engine::ClipPlayer>(true);
    if (engine::SceneObject* camera = self.FindChild("Cameras/NormalCamera"))
        m_normalCamera = camera->GetComponent<engine::Camera>();
    m_cntKeyDown = 0;
    m_totalAngle = 0.0f;
    m_totalVerticalAngle = 0.0f;

    Dispatcher& events = Dispatcher::getInstance();
    events.AddObserver(self, "KeySpaceDown", [this](EventRecord*) {
        if (m_moveComponent) m_moveComponent->Jump();
    });
    events.AddObserver(self, "KeyDown", [this](EventRecord* record) { OnKeyDown(record); });
    events.AddObserver(self, "KeyUp", [this](EventRecord*) { m_cntKeyDown -= 1; });
    // The first drag step measures from the press.
    events.AddObserver(self, "TouchBegin", [](EventRecord*) {});
    events.AddObserver(self, "TouchMove", [this](EventRecord* record) { OnTouchMove(record); });
    events.AddObserver(self, "PlayerReloadGun", [this](EventRecord*) {
        engine::Log::Info("_PlayerReloadGun");
        if (m_shootComponent) m_shootComponent->ReloadGun();
    });
}

void PlayerControllerComponent::OnDestroy() {
    for (const char* name : kObservedEvents) Dispatcher::getInstance().RemoveObserver(GetSceneObject(), name);
}

void PlayerControllerComponent::OnKeyDown(EventRecord* record) {
    // Counted before the record is examined, to balance the KeyUp observer, which takes one off
    // whatever its record holds.
    m_cntKeyDown += 1;
    const auto* key = dynamic_cast<const ButtonArgs*>(record);
    if (!key) return;
    switch (key->button) {
        case 'w':
            m_moveDir = MoveDir::Forward;
            break;
        case 's':
            m_moveDir = MoveDir::Back;
            break;
        case 'a':
            m_moveDir = MoveDir::Left;
            break;
        case 'd':
            m_moveDir = MoveDir::Right;
            break;
        default:
            break;
    }
}

void PlayerControllerComponent::OnTouchMove(EventRecord* record) {
    const auto* touch = dynamic_cast<const TouchArgs*>(record);
    if (!touch) return;
    Aim(engine::Vector2(touch->deltaMove.x, touch->deltaMove.y));
}

void PlayerControllerComponent::TurnView(float degreesUp) {
    if (!m_normalCamera) return;
    engine::Node& node = m_normalCamera->GetNode();
    // Looking up is a turn against the camera's own X axis.
    node.SetLocalRotation(node.LocalRotation() *
                          glm::angleAxis(glm::radians(-degreesUp), engine::Vector3(1.0f, 0.0f, 0.0f)));
}

void PlayerControllerComponent::Aim(const engine::Vector2& deltaMove) {
    const BattleManager* battle = BattleManager::GetInstance();
    // A higher sensitivity makes a smaller divisor and so a faster turn. At 0.2, s is 5, and a
    // vertical drag of 10 pixels turns the view 10 / 5 * 0.5 = 1 degree.
    const float s = 5.2f - (battle ? battle->GetSensitive() : 0.0f);
    const float v = deltaMove.y / s * 0.5f;
    const float vertical = m_totalVerticalAngle + v;
    // A step that would reach the limit is dropped whole, not shortened: at 47.5, a step of 1
    // leaves the angle at 47.5.
    if (vertical > -kVerticalLimit && vertical < kVerticalLimit) {
        m_totalVerticalAngle = vertical;
        TurnView(v);
    }
    // While m_cmdComponent is playing, only the sideways turn is held back; looking up and down
    // and firing go on.
    if (m_moveComponent && !(m_cmdComponent && m_cmdComponent->IsPlaying()))
        m_moveComponent->ControlleRotateLeftRight(deltaMove.x / s * 0.5f);
    // One automatic trigger at a time; it keeps firing while the aim rests on an enemy.
    if (m_shootComponent && !m_autoTriggerRunning) StartRoutine(Shoot());
}

// The first shot goes out without asking CheckPlayerCanShoot; each later one needs its consent, a
// frame after the last. A refusal clears the flag, and the next drag step starts a new run.
engine::Routine PlayerControllerComponent::Shoot() {
    m_autoTriggerRunning = true;
    m_shootComponent->Shoot();
    for (;;) {
        co_await engine::Wait::Frame();
        if (!m_shootComponent || !m_shootComponent->CheckPlayerCanShoot()) break;
        m_shootComponent->Shoot();
    }
    m_autoTriggerRunning = false;
}

bool PlayerControllerComponent::FindAimPoint() {
    if (m_aimPointSearched) return !m_aimPointDir.empty();
    // The HUD's crosshair; until the HUD is open there is none to spread.
    engine::SceneObject* aimPoint = GameManager::Instance().GetAimPoint();
    if (!aimPoint) return false;
    // Set only once a crosshair exists, so earlier calls search again and later ones reuse the
    // result, even an empty one.
    m_aimPointSearched = true;
    for (const char* name : kArmNames)
        if (engine::SceneObject* arm = aimPoint->FindChild(name))
            m_aimPointDir.emplace_back(arm->GetComponent<engine::RectTransform>());
    if (engine::SceneObject* centre = aimPoint->FindChild("Image"))
        m_aimPointCenter = centre->GetComponent<engine::RectTransform>();
    // With one arm missing, those after it would slip to the wrong directions, so an incomplete
    // set is given up altogether.
    if (m_aimPointDir.size() != m_dir.size()) m_aimPointDir.clear();
    return !m_aimPointDir.empty();
}

void PlayerControllerComponent::PlaceArms() {
    for (std::size_t i = 0; i < m_aimPointDir.size(); ++i)
        if (m_aimPointDir[i])
            m_aimPointDir[i]->SetAnchoredPosition((m_aimPointScale + kArmOffset) * m_dir[i]);
}

void PlayerControllerComponent::TintAimPoint(const engine::Color& color) {
    for (const auto& arm : m_aimPointDir)
        if (arm) Tint(arm->GetSceneObject(), color);
    if (m_aimPointCenter) Tint(m_aimPointCenter->GetSceneObject(), color);
}

void PlayerControllerComponent::CameraUp() {
    if (FindAimPoint()) {
        // From 1, one hit gives 26 and puts the arms 26 + 30 = 56 from the centre.
        m_aimPointScale = std::min(m_aimPointScale + kSpreadStep, kSpreadMax);
        PlaceArms();
        TintAimPoint(kRed);
    }
    // Tested before the step is added, so the total can end just above the limit: 9.9 still passes
    // and becomes 10.2.
    if (m_totalAngle <= kRecoilLimit) {
        m_totalAngle += kRecoilStep;
        TurnView(kRecoilStep);
    }
}

void PlayerControllerComponent::Update() {
    if (!m_aimPointDir.empty()) {
        // Settles per call, not per second: a spread of 26 is gone after seven calls.
        m_aimPointScale = std::max(m_aimPointScale - kSpreadSettle, 0.0f);
        PlaceArms();
        if (m_aimPointScale <= 0.0f) TintAimPoint(kGreen);
    }
    if (m_totalAngle > 0.0f) {
        float step = engine::Time::DeltaTime();
        // With m_allowCameraBack off, the view still sinks, but at 1 degree per second.
        if (m_allowCameraBack) step *= kSettleDegreesPerSecond;
        // Keeps the view from sinking past where the recoil began: with 0.3 left and a frame of
        // 0.02 seconds, 0.7 is cut to 0.3.
        step = std::min(step, m_totalAngle);
        TurnView(-step);
        m_totalAngle -= step;
    }
}

ARMORY_COMPONENT(PlayerControllerComponent) {}

}  // namespace armory
