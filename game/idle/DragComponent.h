#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class RecyclingList;
}

namespace armory {

// The gun picker's carousel: sits on the recycling list and, once a drag ends or a step button is
// pressed, eases the list onto one item. A fast fling skips up to four items. The list is held
// still from Init until the player first moves it.
class DragComponent : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IEndDragHandler {
public:
    static constexpr float kSettled = 0.0005f;
    // Drags shorter than this many pixels keep the item.
    static constexpr float kMinDragPixels = 2.0f;

    void Init(int index, int count);
    void Last();
    void Next();
    // How many items a drag of that many pixels at that speed (pixels a second) moves: negative
    // towards the first item.
    static int SkipFor(float dx, float speed);

    int CurrentIndex() const { return currentIndex; }
    bool Settled() const { return m_SeletdOK; }

    void Update() override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    float smooting = 8.0f;

private:
    ARMORY_COMPONENT_ACCESS(DragComponent);

    void Step(int by);
    int Nearest(float position) const;
    void Target(int index);
    engine::Routine ReleaseNextFrame();

    engine::Ref<engine::RecyclingList> m_ScrollView;
    std::vector<float> m_Poslist;
    bool isDrag = false;
    bool set = false;
    bool m_SeletdOK = false;
    float targetPos = 0.0f;
    int currentIndex = 0;
    float downTime = 0.0f;
    float beginDragPos = 0.0f;
};

}  // namespace armory
