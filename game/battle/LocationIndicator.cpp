/*
 * Places an enemy's marker and arrow on the HUD each frame. Start measures the screen centre and
 * the border, and Update projects the target and either sets the icons above it or sends the point
 * through OffScreen to the border. Whether the enemy is in view is not decided here:
 * LocationComponent calls Showing, which also switches this object on and off.
 */
#include "game/battle/LocationIndicator.h"

#include <cmath>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/battle/HudPlacement.h"

namespace armory {

namespace {
constexpr float kQuarterTurn = 1.570796f;
constexpr float kDegreesPerRadian = 57.3f;
// Where the icon waits until its first placement.
const engine::Vector3 kParked(0.0f, 10000.0f, 0.0f);
}  // namespace

LocationIndicator::Placement LocationIndicator::OffScreen(const engine::Vector3& screenPoint,
                                                          const engine::Vector3& centre,
                                                          const engine::Vector2& halfExtents) {
    engine::Vector3 d = screenPoint - centre;
    // The centre has z = 0, so a negative z means the enemy is behind the camera, where the
    // projection comes out mirrored. Negating the vector points the arrow to the correct side.
    if (d.z < 0.0f) d = -d;
    // Subtracting a quarter turn makes 0 mean up, so c has the sign of d.y and s the opposite sign
    // of d.x.
    const float angle = std::atan2(d.y, d.x) - kQuarterTurn;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const engine::Vector2& bounds = halfExtents;
    float y = c > 0.0f ? bounds.y : -bounds.y;
    float x = 0.0f;
    // Straight up or down the arrow sits on the centre line; straight sideways on the middle of
    // a side edge. Otherwise it meets the top or bottom edge, or else a side edge.
    if (c == 0.0f) {
        x = s < 0.0f ? bounds.x : -bounds.x;
        y = 0.0f;
    } else if (s != 0.0f) {
        // The line through the centre is y = -m * x. For d = (300, 100) and half extents (540,
        // 960), m is about -1/3 and the top edge would be met at x = 2880. That is beyond 540, so
        // the arrow sits on the right edge at y = 180, turned about -71.6 degrees.
        const float m = c / s;
        x = -y / m;
        if (x > bounds.x) {
            x = bounds.x;
            y = -m * bounds.x;
        } else if (x < -bounds.x) {
            x = -bounds.x;
            y = m * bounds.x;
        }
    }
    return {engine::Vector3(centre.x + x, centre.y + y, centre.z), angle * kDegreesPerRadian};
}

void LocationIndicator::Init(engine::Camera* camera, engine::SceneObject* enemy) {
    m_CamerMain = camera;
    target = enemy;
}

void LocationIndicator::SetInfo(engine::SceneObject* enemy, int /*n*/) {
    target = enemy;
}

// The active state is changed only where it differs, so repeated calls do no harm.
void LocationIndicator::Showing(bool value) {
    showing = value;
    engine::SceneObject& self = GetSceneObject();
    if (value && self.ActiveSelf())
        self.SetActive(false);
    else if (!value && !self.ActiveSelf())
        self.SetActive(true);
}

// Destroys the arrow's object for good; use Showing(true) to hide it for a while.
void LocationIndicator::Hide() {
    engine::SceneObject::Destroy(&GetSceneObject());
}

void LocationIndicator::Start() {
    // Screen size and border are measured once here and reused for each off-screen placement.
    m_Centre = engine::Vector3(static_cast<float>(engine::Camera::ScreenWidth()) * 0.5f,
                               static_cast<float>(engine::Camera::ScreenHeight()) * 0.5f, 0.0f);
    if (!m_Canvas) m_Canvas = GetSceneObject().GetComponentInParent<engine::Canvas>();
    // A landscape window shows the HUD only in the middle part it was laid out for; the arrows
    // keep to that part.
    float halfWidth = m_Centre.x;
    if (const auto area = m_Canvas ? m_Canvas->LayoutArea() : std::nullopt)
        halfWidth = (area->m_Max.x - area->m_Min.x) * 0.5f;
    // The factor scales the border about the centre: 1 is the very edge, 0.9 leaves a tenth of
    // each half free.
    m_Border = engine::Vector2(halfWidth, m_Centre.y) * offScreenPositionOffset;
    if (UiStational) UiStational->GetNode().SetLocalPosition(kParked);
}

void LocationIndicator::Place(engine::SceneObject* object, const engine::Vector3& screen) const {
    if (object) object->GetNode().SetLocalPosition(HudPlacement::ScreenToCanvas(screen, m_Canvas.Get()));
}

void LocationIndicator::Update() {
    if (!m_CamerMain || !target) return;
    const engine::Vector3 point = m_CamerMain->WorldToScreenPoint(target->GetNode().Position() + t);
    if (showing) {
        const engine::Vector3 icon = point + onScreenPositionOffset;
        Place(UiStational.Get(), icon);
        Place(UiRotational.Get(), icon + onScreenPositionOffsetArrow);
        return;
    }
    // Both icons share the border point, and only UiRotational is turned towards the enemy.
    const Placement at = OffScreen(point, m_Centre, m_Border);
    Place(UiStational.Get(), at.position);
    Place(UiRotational.Get(), at.position);
    if (UiRotational)
        UiRotational->GetNode().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, at.angleDegrees));
}

ARMORY_COMPONENT(LocationIndicator) {
    fields.Add("offScreenPositionOffset", &LocationIndicator::offScreenPositionOffset);
    fields.Add("onScreenPositionOffset", &LocationIndicator::onScreenPositionOffset);
    fields.Add("onScreenPositionOffsetArrow", &LocationIndicator::onScreenPositionOffsetArrow);
    fields.Add("t", &LocationIndicator::t);
    fields.Add("UiStational", &LocationIndicator::UiStational);
    fields.Add("UiRotational", &LocationIndicator::UiRotational);
}

}  // namespace armory
