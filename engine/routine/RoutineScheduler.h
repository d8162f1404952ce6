#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;
struct Time;

// Runs the routines of all components. Waits on game time compare against the scaled clock,
// unscaled waits against the unscaled one, so a paused game (time scale 0) still runs them.
// Starting, stopping and a component's StopAll cost the same however many routines run (each
// component holds the first of its routines, which link to the next), and a frame touches only
// the routines that wait for frames or whose time has come.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; returns 0 when it has already ended. An invoke is
    // a routine that calls something later; the owner can cancel its invokes alone.
    RoutineId Start(Component& owner, Routine routine, const Time& time, bool invoke = false);
    void Stop(RoutineId id);
    void StopAll(Component& owner);
    void StopInvokes(Component& owner);
    bool HasInvokes(const Component& owner) const;
    // Frame step: resume routines whose wait is over, in the order they were started.
    void ResumeDue(const Time& time);
    // End of frame: resume routines waiting for it.
    void ResumeEndOfFrame(const Time& time);
    std::size_t Count() const { return m_Running; }
    bool IsRunning(RoutineId id) const;
    // Ask for the entries of the owner's two newest routines ahead of stopping them, in two steps
    // (the second is found through the first).
    void PrefetchFirstRoutine(const Component& owner) const;
    void PrefetchSecondRoutine(const Component& owner) const;

    // Counts the calls in progress; the outermost one destroys the routines that ended. The
    // engine holds one while it destroys many objects, so that their routines are destroyed in
    // one pass at the end rather than a few at a time; the owners must still be alive when it
    // closes, since destroying a routine runs its locals' destructors.
    class CallScope {
    public:
        explicit CallScope(RoutineScheduler& scheduler);
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        RoutineScheduler& m_Scheduler;
    };

private:
    // One cache line each: stopping an object's routines reads its entries, wherever they are.
    struct alignas(64) Entry {
        RoutineId id = 0;  // 0 while the slot is free
        Component* owner = nullptr;
        Routine routine;
        RoutineWait::Kind kind = RoutineWait::Kind::None;  // of the wait it is parked on
        std::int64_t afterFrame = 0;                       // frame waits resume in a later frame
        bool stopped = false;
        bool busy = false;     // its condition or its body is running: it must stay where it is
        bool onTimer = false;  // has a timer in one of the heaps
        bool invoke = false;
        Entry* ownerPrevious = nullptr;
        Entry* ownerNext = nullptr;
    };
    struct Timer {
        double at;
        RoutineId id;
        bool operator>(const Timer& other) const { return at != other.at ? at > other.at : id > other.id; }
    };
    using Timers = std::vector<Timer>;  // a min-heap

    // An id carries its entry's slot in the low bits and the start sequence above them, so ids
    // still sort in start order and a stale id never matches a reused slot.
    static constexpr int kSlotBits = 24;
    static constexpr RoutineId kSlotMask = (RoutineId{1} << kSlotBits) - 1;
    Entry* Find(RoutineId id);
    const Entry* Find(RoutineId id) const;
    Entry& Allocate(Component& owner, Routine routine);

    // Reads the routine's new wait and parks the entry where that wait is checked.
    void Arm(Entry& entry, const Time& time);
    void Park(Entry& entry, double resumeAt);
    // Resumes one entry when due says so; returns true once it has ended (the caller then frees
    // it).
    template <class Pred>
    bool Visit(Entry& entry, const Time& time, Pred due);
    // Visits the entries of ids in start order, skipping those that ended meanwhile.
    template <class Pred>
    void VisitAll(std::vector<RoutineId>& ids, const Time& time, Pred due);
    void Retire(Entry& entry);
    void Free(Entry& entry);
    void LinkToOwner(Entry& entry);
    void UnlinkFromOwner(Entry& entry);
    void TakeDueTimers(Timers& timers, double now, std::vector<RoutineId>& due);
    void DropStaleTimers();
    void DestroyEnded();

    // A deque, so entries keep their address while others come and go; freed slots are reused
    // instead of giving every routine an allocation of its own.
    std::deque<Entry> m_Slots;
    std::vector<std::uint32_t> m_FreeSlots;
    // By slot, the id of the routine running there (0 once it was stopped or ended): timers ask
    // this small table, not the entries, whether their routine still runs.
    std::vector<RoutineId> m_RunningIds;
    Timers m_GameTimers;
    Timers m_UnscaledTimers;
    std::size_t m_StaleTimers = 0;        // timers of routines that were stopped before their time
    std::vector<RoutineId> m_EveryFrame;  // frame waits and conditions
    std::vector<RoutineId> m_AtEndOfFrame;
    // Ended routines wait here until no call is in progress: destroying one runs its locals'
    // destructors, which may start or stop routines themselves.
    std::vector<Routine> m_Ended;
    RoutineId m_NextSequence = 1;
    std::size_t m_Running = 0;
    int m_Calls = 0;
};

}  // namespace engine
