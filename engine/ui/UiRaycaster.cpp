#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTreeWalk.h"

namespace engine {

namespace {

class HitCollector {
public:
    HitCollector(const Vector2& point, std::vector<RaycastResult>& hits) : m_Point(point), m_Hits(hits) {}

    bool Visit(SceneObject& object, const UiNodeParts& parts, const UiNodeState& state) {
        if (!state.m_BlocksRaycasts) return false;
        // Whatever hangs below a mask lies inside it, so the whole subtree misses.
        if (state.m_Clipped && !state.m_Clip.Contains(m_Point)) return false;
        if (parts.m_Graphic && parts.m_Graphic->RaycastTarget() && state.m_Frame.Contains(m_Point))
            m_Hits.push_back({Ref<Graphic>(parts.m_Graphic), Ref<SceneObject>(&object)});
        return true;
    }
    void PushClip(const UiNodeState& /*state*/) {}
    void PopClip() {}

private:
    Vector2 m_Point;
    std::vector<RaycastResult>& m_Hits;
};

}  // namespace

std::vector<RaycastResult> UiRaycaster::RaycastAll(const Vector2& screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

void UiRaycaster::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    HitCollector collector(screenPoint, results);
    UiTreeWalk::Canvases(collector);
    // Collected in drawing order; the last drawn is on top.
    std::reverse(results.begin(), results.end());
}

}  // namespace engine
