/*
 * Flies a copy of a template along a Bezier curve and calls closeAciton at the end. Start turns
 * the way points into a list of sampled positions and creates the copy, then either lets it move
 * at once or runs PopIn, which sets canMove when the entrance is over. Update steps through the
 * list while canMove and isMove hold, and Arrive ends the flight.
 */
#include "game/ui/BezierDrawLine.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace armory {

ARMORY_COMPONENT(BezierDrawLine) {
    fields.Add("wayPoint", &BezierDrawLine::m_WayPointPaths);
    fields.Add("pointCount", &BezierDrawLine::pointCount);
    fields.Add("go", &BezierDrawLine::go);
    fields.Add("diamondSp", &BezierDrawLine::diamondSp);
    fields.Add("startAniTime", &BezierDrawLine::startAniTime);
}

// Blends neighbouring points by t until one is left, working in its own copy of the list. With 0,
// 10, 0 and t = 0.5 the first pass gives 5, 5 and the second 5.
engine::Vector3 BezierDrawLine::CurvePoint(std::vector<engine::Vector3> controlPoints, float t) {
    if (controlPoints.empty()) return engine::Vector3(0.0f);
    for (std::size_t count = controlPoints.size(); count > 1; --count)
        for (std::size_t i = 0; i + 1 < count; ++i)
            controlPoints[i] = glm::mix(controlPoints[i], controlPoints[i + 1], t);
    return controlPoints.front();
}

void BezierDrawLine::Awake() {
    engine::Random& random = engine::Random::Current();
    time1 = random.Range(0.1f, 1.0f);
    time2 = random.Range(0.1f, 1.0f);
    add = 2;
    overTime = time1 + time2;
}

// A path is looked up from this object and then from its ancestors in turn, so the nearest match
// wins. One not found is logged and the curve is built from the rest.
void BezierDrawLine::ResolveWayPointPaths() {
    for (const std::string& path : m_WayPointPaths) {
        engine::SceneObject* found = nullptr;
        for (const engine::SceneObject* from = &GetSceneObject(); from && !found; from = from->Parent())
            found = from->FindChild(path);
        if (found)
            wayPoint.emplace_back(found);
        else
            engine::Log::Error("{}: no way point \"{}\"", GetSceneObject().Path(), path);
    }
    m_WayPointPaths.clear();
}

void BezierDrawLine::Start() {
    ResolveWayPointPaths();
    std::vector<engine::Vector3> controlPoints;
    for (const auto& point : wayPoint)
        if (point) controlPoints.push_back(point->GetNode().Position());
    linePointList.clear();
    // t stops one step short of 1: with 100 points the last is 0.99, so the curve's end point
    // itself is not sampled.
    for (int i = 0; i < pointCount; ++i)
        linePointList.push_back(
            CurvePoint(controlPoints, static_cast<float>(i) / static_cast<float>(pointCount)));

    if (go.Empty() || linePointList.empty()) {
        engine::Log::Error("{}: a diamond curve needs a template and points", GetSceneObject().Path());
        return;
    }
    engine::Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    engine::SceneObject& flying = engine::Instantiate(*engine::Resources::RequireTemplate(go.Path()), root);
    player = &flying;
    if (!diamondSp.empty()) {
        if (engine::Image* image = flying.GetComponentInChildren<engine::Image>(true)) {
            const int pick = engine::Random::Current().Range(0, static_cast<int>(diamondSp.size()));
            image->SetSprite(diamondSp[static_cast<std::size_t>(pick)]);
        }
    }
    flying.GetNode().SetPosition(linePointList.front());
    flying.GetNode().SetLocalScale(engine::Vector3(0.0f));
    if (startAniTime) {
        StartRoutine(PopIn());
    } else {
        canMove = true;
        flying.GetNode().SetLocalScale(engine::Vector3(1.0f));
    }
}

// Movement waits for time1 + time2 + 0.3 s, so 0.4 and 0.6 give 1.3 s. player is checked again
// after each wait because it may be gone by then.
engine::Routine BezierDrawLine::PopIn() {
    co_await engine::Wait::Seconds(time1);
    if (player) engine::Tweens::Scale(player->GetNode(), 1.3f, 0.3f);
    co_await engine::Wait::Seconds(time2);
    if (player) engine::Tweens::Scale(player->GetNode(), 1.0f, 0.3f);
    co_await engine::Wait::Seconds(0.3f);
    canMove = true;
    // Shrinks while it flies.
    if (player) engine::Tweens::Scale(player->GetNode(), 0.5f, 2.0f);
}

void BezierDrawLine::Update() {
    if (!canMove || !isMove) return;
    _curTimer += engine::Time::DeltaTime();
    if (_curTimer <= _time) return;
    // The excess is dropped, so a long frame still moves the copy by a single step.
    _curTimer = 0.0f;
    if (player && lineItem < linePointList.size()) player->GetNode().SetPosition(linePointList[lineItem]);
    lineItem += add;
    // With add at 2 and 100 points, index 98 steps to 100 and arrives.
    if (lineItem >= linePointList.size()) Arrive();
}

void BezierDrawLine::Arrive() {
    // Cleared first so that a further Update can't arrive twice.
    isMove = false;
    engine::SceneObject::Destroy(&GetSceneObject());
    if (player) player->SetActive(false);
    if (closeAciton) closeAciton();
}

}  // namespace armory
