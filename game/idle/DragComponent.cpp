/*
 * Moves a recycling list onto one item, working in normalised positions from 0 to 1. Init fills
 * the positions and pins the list to its target; the first drag or step lifts the pin. While
 * isDrag is set Update leaves the list alone, and once it clears Update eases towards targetPos.
 * Before Init has supplied positions, updates, drag ends and steps change nothing on the list.
 */
#include "game/idle/DragComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RecyclingList.h"

namespace armory {

namespace {
// Fling speeds (pixels a second) from which a drag moves 1, 2, 3 and 4 items.
constexpr float kSkipSpeeds[] = {700.0f, 2500.0f, 3500.0f, 4500.0f};
}  // namespace

// Five items give positions 0, 0.25, 0.5, 0.75 and 1, so index 2 targets 0.5. An index out of
// range is clamped; a count of zero or less keeps the earlier positions.
void DragComponent::Init(int index, int count) {
    m_ScrollView = GetComponent<engine::RecyclingList>();
    if (count <= 0) return;
    m_Poslist.clear();
    // A single item sits at 0: there is nothing to divide by.
    for (int i = 0; i < count; ++i)
        m_Poslist.push_back(count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f);
    currentIndex = std::clamp(index, 0, count - 1);
    targetPos = m_Poslist[static_cast<std::size_t>(currentIndex)];
    isDrag = true;
    set = true;
}

void DragComponent::Update() {
    if (!m_ScrollView || m_Poslist.empty()) return;
    if (set) {
        m_ScrollView->ScrollTo(targetPos);
        return;
    }
    if (isDrag) return;
    const float position = m_ScrollView->NormalizedPosition();
    if (std::abs(targetPos - position) < kSettled) {
        m_ScrollView->ScrollTo(targetPos);
        m_SeletdOK = true;
    } else {
        // Covers a share of the remaining gap: at smooting 8 and a 0.016 s frame, 12.8% of it. The
        // upper clamp makes a long frame land on the target instead of overshooting.
        const float t = std::clamp(engine::Time::DeltaTime() * smooting, 0.0f, 1.0f);
        m_ScrollView->ScrollTo(position + (targetPos - position) * t);
    }
}

void DragComponent::OnBeginDrag(const engine::PointerEventData& data) {
    set = false;
    isDrag = true;
    beginDragPos = data.m_Position.x;
    downTime = engine::Time::TimeSinceStart();
    m_SeletdOK = false;
}

// At a speed of exactly 2500, a drag of -100 pixels gives 2 while one of +100 gives -1.
int DragComponent::SkipFor(float dx, float speed) {
    if (std::abs(dx) <= kMinDragPixels) return 0;
    const float fling = std::abs(speed);
    int skip = 0;
    // Towards later items a speed on a bound takes the higher step, towards earlier ones the lower.
    for (const float from : kSkipSpeeds)
        if (dx < 0.0f ? fling >= from : fling > from) ++skip;
    // A finger moving left brings later items in.
    return dx < 0.0f ? skip : -skip;
}

void DragComponent::OnEndDrag(const engine::PointerEventData& data) {
    isDrag = false;
    if (m_Poslist.empty() || !m_ScrollView) return;
    const float dx = data.m_Position.x - beginDragPos;
    const float seconds = engine::Time::TimeSinceStart() - downTime;
    // A drag that took no time has no speed: it snaps like a slow one.
    const float speed = seconds > 0.0f ? dx / seconds : 0.0f;
    // A drag of -300 pixels in 0.1 s has speed -3000 and moves two items on, stopping at the last.
    // A slow drag picks the item nearest to where the list now stands, and a tiny one returns to
    // the current item.
    const int skip = SkipFor(dx, speed);
    const int last = static_cast<int>(m_Poslist.size()) - 1;
    if (skip != 0)
        currentIndex = std::clamp(currentIndex + skip, 0, last);
    else if (std::abs(dx) > kMinDragPixels)
        currentIndex = Nearest(m_ScrollView->NormalizedPosition());
    Target(currentIndex);
}

// On a tie the lower index stays: 0.125 between 0 and 0.25 gives item 0. The list must not be
// empty.
int DragComponent::Nearest(float position) const {
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(m_Poslist.size()); ++i)
        if (std::abs(m_Poslist[static_cast<std::size_t>(i)] - position) <
            std::abs(m_Poslist[static_cast<std::size_t>(nearest)] - position))
            nearest = i;
    return nearest;
}

void DragComponent::Target(int index) {
    targetPos = m_Poslist[static_cast<std::size_t>(index)];
}

void DragComponent::Last() {
    Step(-1);
}

void DragComponent::Next() {
    Step(1);
}

// A step poses as a drag lasting until the next frame, so it lifts Init's pin in the same way and
// Update then eases to the new target. At either end the index stays put.
void DragComponent::Step(int by) {
    if (m_Poslist.empty()) return;
    set = false;
    isDrag = true;
    downTime = engine::Time::TimeSinceStart();
    m_SeletdOK = false;
    currentIndex = std::clamp(currentIndex + by, 0, static_cast<int>(m_Poslist.size()) - 1);
    Target(currentIndex);
    StartRoutine(ReleaseNextFrame());
}

engine::Routine DragComponent::ReleaseNextFrame() {
    co_await engine::Wait::Frame();
    isDrag = false;
}

ARMORY_COMPONENT(DragComponent) {
    fields.Add("smooting", &DragComponent::smooting);
}

}  // namespace armory
