#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace armory {

// The arrow at the screen's edge that points at an enemy out of view; it hides while the enemy
// is on the screen. Positions are worked out in screen pixels and placed on the canvas.
class LocationIndicator : public engine::Component {
public:
    struct Placement {
        engine::Vector3 position;
        // The arrow's turn about the screen axis; 0 points up.
        float angleDegrees;
    };
    // Where the border of the rectangle around the screen centre (with these half extents) meets
    // the direction to the enemy's screen point; an enemy behind the camera shows mirrored.
    static Placement OffScreen(const engine::Vector3& screenPoint, const engine::Vector3& centre,
                               const engine::Vector2& halfExtents);

    void Init(engine::Camera* camera, engine::SceneObject* enemy);
    void SetInfo(engine::SceneObject* enemy, int n);
    void Showing(bool value);
    void Hide();
    bool IsShowing() const { return showing; }

    float offScreenPositionOffset = 1.0f;
    engine::Vector3 onScreenPositionOffset{0.0f, 100.0f, 0.0f};
    engine::Vector3 onScreenPositionOffsetArrow{0.0f, 100.0f, 0.0f};
    // World offset above the enemy's feet.
    engine::Vector3 t{0.0f};
    engine::Ref<engine::Camera> m_CamerMain;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> UiStational;
    engine::Ref<engine::SceneObject> UiRotational;
    // The canvas the arrow is placed on; the first one above it when not set.
    engine::Ref<engine::Canvas> m_Canvas;

    void Start() override;
    void Update() override;

private:
    ARMORY_COMPONENT_ACCESS(LocationIndicator);

    void Place(engine::SceneObject* object, const engine::Vector3& screen) const;

    bool showing = false;
    engine::Vector3 m_Centre{0.0f};
    engine::Vector2 m_Border{0.0f};
};

}  // namespace armory
