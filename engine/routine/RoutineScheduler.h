#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;
struct Time;

// Runs the routines of all components. Waits on game time compare against the scaled clock,
// unscaled waits against the unscaled one, so a paused game (time scale 0) still runs them.
// Starting, stopping and a component's StopAll cost the same however many routines run.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; returns 0 when it has already ended.
    RoutineId Start(Component& owner, Routine routine, const Time& time);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    // Frame step: resume routines whose wait is over.
    void ResumeDue(const Time& time);
    // End of frame: resume routines waiting for it.
    void ResumeEndOfFrame(const Time& time);
    std::size_t Count() const { return m_ById.size(); }
    bool IsRunning(RoutineId id) const { return m_ById.contains(id); }

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Routine routine;
        double resumeAt = 0.0;        // game or unscaled time, by wait kind
        std::int64_t afterFrame = 0;  // frame waits resume in a later frame
        bool stopped = false;
        bool busy = false;  // its condition or its body is running: it must stay where it is
        Entry* ownerPrevious = nullptr;
        Entry* ownerNext = nullptr;
        std::list<Entry>::iterator self{};
    };
    using Entries = std::list<Entry>;

    // Counts the calls in progress; the outermost one destroys the routines that ended.
    class CallScope {
    public:
        explicit CallScope(RoutineScheduler& scheduler);
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        RoutineScheduler& m_Scheduler;
    };

    void Arm(Entry& entry, const Time& time);
    // Resumes one entry when due says so and re-arms it; returns true once it has ended (the
    // caller then frees it).
    template <class Pred>
    bool Visit(Entry& entry, const Time& time, Pred due);
    void Retire(Entry& entry);
    void Free(Entry& entry);
    void LinkToOwner(Entry& entry);
    void UnlinkFromOwner(Entry& entry);
    void DestroyEnded();
    template <class Pred>
    void ResumeWhere(const Time& time, Pred due);

    // In start order; a list, so entries keep their place while others come and go.
    Entries m_Entries;
    std::unordered_map<RoutineId, Entry*> m_ById;  // running entries only
    std::unordered_map<const Component*, Entry*> m_FirstOfOwner;
    // Ended routines wait here until no call is in progress: destroying one runs its locals'
    // destructors, which may start or stop routines themselves.
    std::vector<Routine> m_Ended;
    RoutineId m_NextId = 1;
    int m_Calls = 0;
};

}  // namespace engine
