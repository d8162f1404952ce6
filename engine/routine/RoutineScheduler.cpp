/*
 * Runs coroutines on behalf of components. Start runs a routine to its first wait and files its id
 * by the kind of wait: a heap for game time, another for unscaled time, a list checked on every
 * pass, or a list for the end of the frame. ResumeDue and ResumeEndOfFrame collect those ids,
 * resume what is due and file it again. Stopping leaves ids behind in the lists, where they no
 * longer match a running routine. Coroutine frames are destroyed only as the outermost CallScope
 * closes, so a routine can stop itself or others while it runs.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/Prefetch.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {

// Rethrows, so an exception in a routine's body comes out of Resume to whoever ran it.
void Routine::promise_type::unhandled_exception() {
    throw;
}

namespace {
// Tolerance in seconds for rounding in summed times: a timer set for 2.5 is due at 2.4999999995.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

RoutineScheduler::CallScope::CallScope(RoutineScheduler& scheduler) : m_Scheduler(scheduler) {
    ++m_Scheduler.m_Calls;
}

// The count drops only after the cleanup. Destroying a frame can run destructors that call the
// scheduler again; their scopes see a count of 2 and leave the new endings to the loop already
// running.
RoutineScheduler::CallScope::~CallScope() {
    if (m_Scheduler.m_Calls == 1) m_Scheduler.DestroyEnded();
    --m_Scheduler.m_Calls;
}

// Frames are moved out and the tables emptied first; the scope then destroys the frames on leaving
// the body, while the members still exist. A stopped entry was already unlinked, so its owner is
// not touched.
RoutineScheduler::~RoutineScheduler() {
    CallScope scope(*this);
    for (Entry& entry : m_Slots) {
        if (entry.id == 0) continue;
        if (!entry.stopped) entry.owner->m_FirstRoutine = 0;
        m_Ended.push_back(std::move(entry.routine));
    }
    m_Slots.clear();
    m_FreeSlots.clear();
    m_RunningIds.clear();
    m_Running = 0;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
    return const_cast<Entry*>(std::as_const(*this).Find(id));
}

// The low bits of an id give the slot, and the full comparison rejects an id whose slot has since
// been freed or reused.
const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
    const std::size_t slot = id & kSlotMask;
    if (id == 0 || slot >= m_Slots.size() || m_Slots[slot].id != id) return nullptr;
    return &m_Slots[slot];
}

// Entries are linked by pointer and held by reference while routines run and start others, so
// m_Slots must not move its elements when it grows. m_RunningIds grows in step with it, one id per
// slot.
RoutineScheduler::Entry& RoutineScheduler::Allocate(Component& owner, Routine routine) {
    RoutineId slot = 0;
    if (!m_FreeSlots.empty()) {
        slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        slot = m_Slots.size();
        if (slot > kSlotMask) throw std::length_error("too many routines at once");
        m_Slots.emplace_back();
        m_RunningIds.push_back(0);
    }
    Entry& entry = m_Slots[slot];
    entry = Entry{};
    // The sequence sits above the slot bits, so a reused slot gets a new id and a later start gets
    // a larger one.
    entry.id = (m_NextSequence++ << kSlotBits) | slot;
    m_RunningIds[slot] = entry.id;
    entry.owner = &owner;
    entry.routine = std::move(routine);
    return entry;
}

void RoutineScheduler::PrefetchFirstRoutine(const Component& owner) const {
    const std::size_t slot = owner.m_FirstRoutine & kSlotMask;
    if (owner.m_FirstRoutine != 0 && slot < m_Slots.size()) Prefetch(&m_Slots[slot]);
}

void RoutineScheduler::PrefetchSecondRoutine(const Component& owner) const {
    if (const Entry* first = Find(owner.m_FirstRoutine); first && first->ownerNext) Prefetch(first->ownerNext);
}

// Reads the compact id table rather than the entries. Unlike Find, it is already false for a
// routine that was stopped but is still busy.
bool RoutineScheduler::IsRunning(RoutineId id) const {
    const std::size_t slot = id & kSlotMask;
    return id != 0 && slot < m_RunningIds.size() && m_RunningIds[slot] == id;
}

// Returns 0 both for an empty routine and for one that finished or was stopped during its first
// run, so a nonzero id belongs to a routine that is waiting.
RoutineId RoutineScheduler::Start(Component& owner, Routine routine, const Time& time, bool invoke) {
    if (!routine.Valid()) return 0;
    CallScope scope(*this);
    Entry& entry = Allocate(owner, std::move(routine));
    entry.invoke = invoke;
    const RoutineId id = entry.id;
    ++m_Running;
    LinkToOwner(entry);
    // A routine runs up to its first wait at once, inside the call that starts it.
    if (Visit(entry, time, [](Entry&) { return true; })) {
        Free(entry);
        return 0;
    }
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    Entry* entry = Find(id);
    if (!entry) return;
    CallScope scope(*this);
    Retire(*entry);
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.m_FirstRoutine == 0) return;
    CallScope scope(*this);
    // Retiring unlinks the head; the routines themselves are destroyed after this call.
    while (Entry* first = Find(owner.m_FirstRoutine)) Retire(*first);
}

void RoutineScheduler::StopInvokes(Component& owner) {
    CallScope scope(*this);
    for (Entry* entry = Find(owner.m_FirstRoutine); entry;) {
        // Read before Retire, which clears the entry's links.
        Entry* next = entry->ownerNext;
        if (entry->invoke) Retire(*entry);
        entry = next;
    }
}

bool RoutineScheduler::HasInvokes(const Component& owner) const {
    for (const Entry* entry = Find(owner.m_FirstRoutine); entry; entry = entry->ownerNext)
        if (entry->invoke) return true;
    return false;
}

// Called after a resume, when the promise holds the wait just requested. Seconds count from the
// current time, not from when the last timer was due: a 0.5 wait armed at 2.0 is set for 2.5.
void RoutineScheduler::Arm(Entry& entry, const Time& time) {
    const RoutineWait& wait = entry.routine.Wait();
    entry.kind = wait.kind;
    entry.afterFrame = time.frameCount;
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds:
            Park(entry, time.time + wait.seconds);
            break;
        case RoutineWait::Kind::UnscaledSeconds:
            Park(entry, time.unscaledTime + wait.seconds);
            break;
        default:
            Park(entry, 0.0);
            break;
    }
}

// resumeAt matters only for the two timer kinds. std::greater keeps the earliest timer at the
// front of the heap.
void RoutineScheduler::Park(Entry& entry, double resumeAt) {
    switch (entry.kind) {
        case RoutineWait::Kind::Seconds:
            entry.onTimer = true;
            m_GameTimers.push_back({resumeAt, entry.id});
            std::push_heap(m_GameTimers.begin(), m_GameTimers.end(), std::greater<>());
            break;
        case RoutineWait::Kind::UnscaledSeconds:
            entry.onTimer = true;
            m_UnscaledTimers.push_back({resumeAt, entry.id});
            std::push_heap(m_UnscaledTimers.begin(), m_UnscaledTimers.end(), std::greater<>());
            break;
        case RoutineWait::Kind::EndOfFrame:
            m_AtEndOfFrame.push_back(entry.id);
            break;
        default:
            m_EveryFrame.push_back(entry.id);
            break;
    }
}

template <class Pred>
bool RoutineScheduler::Visit(Entry& entry, const Time& time, Pred due) {
    // Busy while its condition or body runs: either may stop this very routine, and the entry
    // must stay put until the caller is done with it.
    entry.busy = true;
    const bool resume = due(entry);
    if (resume && !entry.stopped) entry.routine.Resume();
    if (!entry.stopped && entry.routine.Done())
        Retire(entry);
    else if (!entry.stopped && resume)
        Arm(entry, time);
    else if (!entry.stopped)
        Park(entry, 0.0);  // a frame wait or condition that is not over
    entry.busy = false;
    return entry.stopped;
}

// Sorting by id gives start order, whichever list or timer an id came from. Each id is looked up
// just before its visit because an earlier routine in the pass may have stopped it.
template <class Pred>
void RoutineScheduler::VisitAll(std::vector<RoutineId>& ids, const Time& time, Pred due) {
    CallScope scope(*this);
    std::sort(ids.begin(), ids.end());
    for (RoutineId id : ids) {
        Entry* entry = Find(id);
        if (!entry || entry->stopped) continue;
        if (Visit(*entry, time, due)) Free(*entry);
    }
}

// Takes the routine out of every "running" view at once but frees the slot only if it is not busy;
// for a busy one, the caller of Visit does that. Its timer stays in the heap and is counted as
// stale.
void RoutineScheduler::Retire(Entry& entry) {
    if (entry.stopped) return;
    entry.stopped = true;
    m_RunningIds[entry.id & kSlotMask] = 0;
    --m_Running;
    UnlinkFromOwner(entry);
    if (entry.onTimer) ++m_StaleTimers;
    if (!entry.busy) Free(entry);
}

// The frame is only queued here. Zeroing the id makes old ids miss until the slot is used again.
void RoutineScheduler::Free(Entry& entry) {
    m_Ended.push_back(std::move(entry.routine));
    m_FreeSlots.push_back(static_cast<std::uint32_t>(entry.id & kSlotMask));
    entry.id = 0;
}

// New routines go to the front, so StopAll retires the newest first.
void RoutineScheduler::LinkToOwner(Entry& entry) {
    if (Entry* first = Find(entry.owner->m_FirstRoutine)) {
        entry.ownerNext = first;
        first->ownerPrevious = &entry;
    }
    entry.owner->m_FirstRoutine = entry.id;
}

void RoutineScheduler::UnlinkFromOwner(Entry& entry) {
    if (entry.ownerNext) entry.ownerNext->ownerPrevious = entry.ownerPrevious;
    if (entry.ownerPrevious)
        entry.ownerPrevious->ownerNext = entry.ownerNext;
    else
        entry.owner->m_FirstRoutine = entry.ownerNext ? entry.ownerNext->id : 0;
    entry.ownerPrevious = entry.ownerNext = nullptr;
}

// Pops timers in order of time. Live ones lose their onTimer mark, so stopping them later in the
// pass does not count a timer that is already gone.
void RoutineScheduler::TakeDueTimers(Timers& timers, double now, std::vector<RoutineId>& due) {
    while (!timers.empty() && now >= timers.front().at - kTimeEpsilon) {
        std::pop_heap(timers.begin(), timers.end(), std::greater<>());
        const RoutineId id = timers.back().id;
        timers.pop_back();
        if (IsRunning(id)) {
            m_Slots[id & kSlotMask].onTimer = false;
            due.push_back(id);
        } else {
            --m_StaleTimers;
        }
    }
}

void RoutineScheduler::DropStaleTimers() {
    // Stopped routines leave their timers behind; once they are the larger part, rebuild.
    if (m_StaleTimers < 64 || m_StaleTimers * 2 < m_GameTimers.size() + m_UnscaledTimers.size()) return;
    for (Timers* timers : {&m_GameTimers, &m_UnscaledTimers}) {
        std::erase_if(*timers, [this](const Timer& t) { return !IsRunning(t.id); });
        // Erasing from the middle breaks the heap order, so it is built anew.
        std::make_heap(timers->begin(), timers->end(), std::greater<>());
    }
    m_StaleTimers = 0;
}

// Works on a list swapped out of m_Ended, since destroying a frame may end more routines and
// append to it; the outer loop repeats until nothing is added.
void RoutineScheduler::DestroyEnded() {
    while (!m_Ended.empty()) {
        std::vector<Routine> ended;
        ended.swap(m_Ended);
        for (std::size_t i = 0; i < ended.size(); ++i) {
            if (i + kPrefetchDistance < ended.size()) Prefetch(ended[i + kPrefetchDistance].Frame());
            Routine destroyed = std::move(ended[i]);
        }
        ended.clear();
        // The list keeps its capacity, so ending a routine does not allocate a new one each time.
        if (m_Ended.empty()) m_Ended.swap(ended);
    }
}

void RoutineScheduler::ResumeDue(const Time& time) {
    // Routines started or re-armed during this pass wait for the next one.
    DropStaleTimers();
    std::vector<RoutineId> due;
    TakeDueTimers(m_GameTimers, time.time, due);
    TakeDueTimers(m_UnscaledTimers, time.unscaledTime, due);
    due.insert(due.end(), m_EveryFrame.begin(), m_EveryFrame.end());
    // Emptied before the visits, because routines that wait on are put back into this same list.
    m_EveryFrame.clear();
    VisitAll(due, time, [&time](Entry& e) {
        switch (e.kind) {
            case RoutineWait::Kind::Frame:
                // A frame wait armed in frame 10 stays parked for any pass in frame 10 and resumes
                // in frame 11.
                return time.frameCount > e.afterFrame;
            case RoutineWait::Kind::Until: {
                const std::function<bool()>* condition = e.routine.Wait().condition.get();
                return condition && (*condition)();
            }
            default:
                return true;  // a timer that is due, or no wait at all
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame(const Time& time) {
    std::vector<RoutineId> due;
    // The swap leaves an empty list, so a routine that waits for the end of the frame again is
    // held for the next call.
    due.swap(m_AtEndOfFrame);
    VisitAll(due, time, [](Entry&) { return true; });
}

}  // namespace engine
