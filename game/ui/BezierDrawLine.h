#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace armory {

// One diamond of the result screen's reward flying along a Bézier curve through wayPoint. The
// flying copy of go lives under the root of this object's tree; it pops in first when
// startAniTime is set, then takes `add` sampled points per step of `_time` (at most one step a
// frame). On arrival this object is destroyed, the copy hidden and closeAciton runs.
//
// In a template, "wayPoint" lists object paths; each is looked up below this object or, failing
// that, below the nearest ancestor that has it, when the component first runs.
class BezierDrawLine : public engine::Component {
public:
    // The point at t (0..1) of the Bézier curve with these control points (de Casteljau); the
    // first point when there are fewer than two, the origin when there are none.
    static engine::Vector3 CurvePoint(std::vector<engine::Vector3> controlPoints, float t);

    void Awake() override;
    void Start() override;
    void Update() override;

    std::vector<engine::Ref<engine::SceneObject>> wayPoint;
    int pointCount = 100;
    std::vector<engine::Vector3> linePointList;
    float _time = 0.01f;
    engine::ResourcePath go;
    // Sprite paths; the copy shows one at random.
    std::vector<std::string> diamondSp;
    engine::Ref<engine::SceneObject> player;
    // Still flying: cleared on arrival.
    bool isMove = true;
    // Steps may be taken (after the pop-in).
    bool canMove = false;
    float _curTimer = 0.0f;
    std::size_t lineItem = 1;
    std::size_t add = 2;
    float time1 = 0.0f;
    float time2 = 0.0f;
    // How long the pop-in waits in all; the result screen paces itself by it.
    float overTime = 0.0f;
    bool startAniTime = false;
    std::function<void()> closeAciton;

private:
    ARMORY_COMPONENT_ACCESS(BezierDrawLine);

    void ResolveWayPointPaths();
    engine::Routine PopIn();
    void Arrive();

    std::vector<std::string> m_WayPointPaths;
};

}  // namespace armory
