#pragma once

#include <array>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/battle/BattleTypes.h"

namespace engine {
class Camera;
class ClipPlayer;
class Image;
class RectTransform;
}  // namespace engine

namespace armory {

class CmdComponent;
class EventRecord;
class MoveComponentPlus;
class ShootComponent;

// Turns the finger into aim and fire: a drag turns the view up and down and the body left and
// right, and keeps the gun firing while the crosshair rests on a living enemy. It also spreads
// the crosshair and raises the view a little with each hit, both settling back over time.
class PlayerControllerComponent : public engine::Component {
public:
    static constexpr float kVerticalLimit = 48.0f;
    static constexpr float kRecoilStep = 0.3f;
    static constexpr float kRecoilLimit = 10.0f;
    static constexpr float kSettleDegreesPerSecond = 35.0f;
    static constexpr float kSpreadStep = 25.0f;
    static constexpr float kSpreadMax = 75.0f;
    static constexpr float kSpreadSettle = 4.0f;
    static constexpr float kArmOffset = 30.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One effective shot: the crosshair spreads and the view kicks up.
    void CameraUp();
    // A drag step of the finger, in screen pixels.
    void Aim(const engine::Vector2& deltaMove);
    bool AutoTriggerRunning() const { return m_autoTriggerRunning; }

    MoveDir m_moveDir = MoveDir::Forward;
    int m_cntKeyDown = 0;
    float m_totalAngle = 0.0f;
    bool m_allowCameraBack = true;
    float m_totalVerticalAngle = 0.0f;
    float m_aimPointScale = 1.0f;
    std::array<engine::Vector2, 4> m_dir{engine::Vector2(0, 1), engine::Vector2(1, 0), engine::Vector2(0, -1),
                                         engine::Vector2(-1, 0)};

    engine::Camera* NormalCamera() const { return m_normalCamera.Get(); }

private:
    ARMORY_COMPONENT_ACCESS(PlayerControllerComponent);
    void OnTouchMove(EventRecord* record);
    void OnKeyDown(EventRecord* record);
    engine::Routine Shoot();
    bool FindAimPoint();
    void TintAimPoint(const engine::Color& color);
    void PlaceArms();
    void TurnView(float degreesUp);

    engine::Ref<MoveComponentPlus> m_moveComponent;
    engine::Ref<ShootComponent> m_shootComponent;
    engine::Ref<CmdComponent> m_cmdComponent;
    engine::Ref<engine::ClipPlayer> m_weaponAnimation;
    engine::Ref<engine::Camera> m_normalCamera;
    std::vector<engine::Ref<engine::RectTransform>> m_aimPointDir;
    engine::Ref<engine::RectTransform> m_aimPointCenter;
    bool m_aimPointSearched = false;
    bool m_autoTriggerRunning = false;
};

}  // namespace armory
