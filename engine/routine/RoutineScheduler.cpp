#include "engine/routine/RoutineScheduler.h"

#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() { throw; }

RoutineScheduler::CallScope::CallScope(RoutineScheduler& scheduler) : m_Scheduler(scheduler) {
    ++m_Scheduler.m_Calls;
}

RoutineScheduler::CallScope::~CallScope() {
    if (m_Scheduler.m_Calls == 1) m_Scheduler.DestroyEnded();
    --m_Scheduler.m_Calls;
}

RoutineScheduler::~RoutineScheduler() {
    CallScope scope(*this);
    m_ById.clear();
    m_FirstOfOwner.clear();
    for (Entry& entry : m_Entries) m_Ended.push_back(std::move(entry.routine));
    m_Entries.clear();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, const Time& time) {
    if (!routine.Valid()) return 0;
    CallScope scope(*this);
    const RoutineId id = m_NextId++;
    Entry& entry = m_Entries.emplace_back(Entry{id, &owner, std::move(routine)});
    entry.self = std::prev(m_Entries.end());
    m_ById.emplace(id, &entry);
    LinkToOwner(entry);
    // A routine runs up to its first wait at once, inside the call that starts it.
    if (Visit(entry, time, [](Entry&) { return true; })) {
        Free(entry);
        return 0;
    }
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    auto it = m_ById.find(id);
    if (it == m_ById.end()) return;
    CallScope scope(*this);
    Retire(*it->second);
}

void RoutineScheduler::StopAll(const Component& owner) {
    auto it = m_FirstOfOwner.find(&owner);
    if (it == m_FirstOfOwner.end()) return;
    CallScope scope(*this);
    // Retiring unlinks the head; the routines themselves are destroyed after this call.
    while ((it = m_FirstOfOwner.find(&owner)) != m_FirstOfOwner.end()) Retire(*it->second);
}

void RoutineScheduler::Arm(Entry& entry, const Time& time) {
    RoutineWait& wait = entry.routine.Wait();
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds: entry.resumeAt = time.time + wait.seconds; break;
        case RoutineWait::Kind::UnscaledSeconds: entry.resumeAt = time.unscaledTime + wait.seconds; break;
        default: break;
    }
    entry.afterFrame = time.frameCount;
}

template <class Pred>
bool RoutineScheduler::Visit(Entry& entry, const Time& time, Pred due) {
    // Busy while its condition or body runs: either may stop this very routine, and the entry
    // must stay in the list until the caller is done with it.
    entry.busy = true;
    const bool resume = due(entry);
    if (resume && !entry.stopped) entry.routine.Resume();
    if (!entry.stopped && entry.routine.Done()) Retire(entry);
    else if (resume && !entry.stopped) Arm(entry, time);
    entry.busy = false;
    return entry.stopped;
}

void RoutineScheduler::Retire(Entry& entry) {
    if (entry.stopped) return;
    entry.stopped = true;
    m_ById.erase(entry.id);
    UnlinkFromOwner(entry);
    if (!entry.busy) Free(entry);
}

void RoutineScheduler::Free(Entry& entry) {
    m_Ended.push_back(std::move(entry.routine));
    m_Entries.erase(entry.self);
}

void RoutineScheduler::LinkToOwner(Entry& entry) {
    auto [it, first] = m_FirstOfOwner.try_emplace(entry.owner, &entry);
    if (first) return;
    entry.ownerNext = it->second;
    it->second->ownerPrevious = &entry;
    it->second = &entry;
}

void RoutineScheduler::UnlinkFromOwner(Entry& entry) {
    if (entry.ownerNext) entry.ownerNext->ownerPrevious = entry.ownerPrevious;
    if (entry.ownerPrevious) entry.ownerPrevious->ownerNext = entry.ownerNext;
    else if (entry.ownerNext) m_FirstOfOwner[entry.owner] = entry.ownerNext;
    else m_FirstOfOwner.erase(entry.owner);
    entry.ownerPrevious = entry.ownerNext = nullptr;
}

void RoutineScheduler::DestroyEnded() {
    while (!m_Ended.empty()) {
        std::vector<Routine> ended;
        ended.swap(m_Ended);
    }
}

template <class Pred>
void RoutineScheduler::ResumeWhere(const Time& time, Pred due) {
    CallScope scope(*this);
    // Routines started during this pass wait for the next one. The visited entry stays in the
    // list until the step to its successor; freeing runs no routine code.
    const RoutineId firstLater = m_NextId;
    for (auto it = m_Entries.begin(); it != m_Entries.end() && it->id < firstLater;) {
        Entry& entry = *it;
        const bool ended = Visit(entry, time, due);
        ++it;
        if (ended) Free(entry);
    }
}

void RoutineScheduler::ResumeDue(const Time& time) {
    ResumeWhere(time, [&time](Entry& e) {
        RoutineWait& w = e.routine.Wait();
        switch (w.kind) {
            case RoutineWait::Kind::Seconds: return time.time >= e.resumeAt - 1e-9;
            case RoutineWait::Kind::UnscaledSeconds: return time.unscaledTime >= e.resumeAt - 1e-9;
            case RoutineWait::Kind::Frame: return time.frameCount > e.afterFrame;
            case RoutineWait::Kind::Until: return w.condition && w.condition();
            case RoutineWait::Kind::None: return true;
            case RoutineWait::Kind::EndOfFrame: return false;
        }
        return false;
    });
}

void RoutineScheduler::ResumeEndOfFrame(const Time& time) {
    ResumeWhere(time, [](Entry& e) { return e.routine.Wait().kind == RoutineWait::Kind::EndOfFrame; });
}

}  // namespace engine
