#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    throw;
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, const Time& time) {
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<Entry>(Entry{m_NextId++, &owner, std::move(routine)});
    Entry& ref = *entry;
    m_Entries.push_back(std::move(entry));
    // A routine runs up to its first wait at once, inside the call that starts it.
    if (!Step(ref, time)) ref.stopped = true, m_Dirty = true;
    // A routine that ended at once is swept away with its entry: read the entry first.
    const RoutineId id = ref.stopped ? 0 : ref.id;
    Sweep();
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : m_Entries)
        if (e->id == id) e->stopped = true, m_Dirty = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : m_Entries)
        if (e->owner == &owner) e->stopped = true, m_Dirty = true;
    Sweep();
}

std::size_t RoutineScheduler::Count() const {
    return std::count_if(m_Entries.begin(), m_Entries.end(), [](const auto& e) { return !e->stopped; });
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [id](const auto& e) { return e->id == id && !e->stopped; });
}

void RoutineScheduler::Arm(Entry& entry, const Time& time) {
    RoutineWait& wait = entry.routine.Wait();
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds:
            entry.resumeAt = time.time + wait.seconds;
            break;
        case RoutineWait::Kind::UnscaledSeconds:
            entry.resumeAt = time.unscaledTime + wait.seconds;
            break;
        default:
            break;
    }
    entry.afterFrame = time.frameCount;
}

bool RoutineScheduler::Step(Entry& entry, const Time& time) {
    ++m_Resuming;
    entry.routine.Resume();
    --m_Resuming;
    if (entry.routine.Done()) return false;
    Arm(entry, time);
    return true;
}

template <class Pred>
void RoutineScheduler::ResumeWhere(const Time& time, Pred due) {
    // Routines started during this pass wait for the next one.
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *m_Entries[i];
        if (e.stopped || !due(e)) continue;
        if (!Step(e, time)) e.stopped = true, m_Dirty = true;
    }
    Sweep();
}

void RoutineScheduler::ResumeDue(const Time& time) {
    ResumeWhere(time, [&time](Entry& e) {
        RoutineWait& w = e.routine.Wait();
        switch (w.kind) {
            case RoutineWait::Kind::Seconds:
                return time.time >= e.resumeAt - 1e-9;
            case RoutineWait::Kind::UnscaledSeconds:
                return time.unscaledTime >= e.resumeAt - 1e-9;
            case RoutineWait::Kind::Frame:
                return time.frameCount > e.afterFrame;
            case RoutineWait::Kind::Until:
                return w.condition && w.condition();
            case RoutineWait::Kind::None:
                return true;
            case RoutineWait::Kind::EndOfFrame:
                return false;
        }
        return false;
    });
}

void RoutineScheduler::ResumeEndOfFrame(const Time& time) {
    ResumeWhere(time, [](Entry& e) { return e.routine.Wait().kind == RoutineWait::Kind::EndOfFrame; });
}

void RoutineScheduler::Sweep() {
    if (!m_Dirty || m_Resuming > 0) return;
    m_Dirty = false;
    std::erase_if(m_Entries, [](const auto& e) { return e->stopped; });
}

}  // namespace engine
