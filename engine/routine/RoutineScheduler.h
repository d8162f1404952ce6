#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;
struct Time;

// Runs the routines of all components. Waits on game time compare against the scaled clock,
// unscaled waits against the unscaled one, so a paused game (time scale 0) still runs them.
class RoutineScheduler {
public:
    RoutineId Start(Component& owner, Routine routine, const Time& time);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    // Frame step: resume routines whose wait is over.
    void ResumeDue(const Time& time);
    // End of frame: resume routines waiting for it.
    void ResumeEndOfFrame(const Time& time);
    std::size_t Count() const;
    bool IsRunning(RoutineId id) const;

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine routine;
        double resumeAt = 0.0;      // game or unscaled time, by wait kind
        std::int64_t afterFrame = 0;  // frame waits resume in a later frame
        bool stopped = false;
    };
    void Arm(Entry& entry, const Time& time);
    // Resumes one entry; returns false once it has finished.
    bool Step(Entry& entry, const Time& time);
    void Sweep();
    template <class Pred>
    void ResumeWhere(const Time& time, Pred due);

    // Entries are boxed so routines started from inside a routine do not move running ones.
    std::vector<std::unique_ptr<Entry>> m_Entries;
    RoutineId m_NextId = 1;
    int m_Resuming = 0;  // a routine's frame is never destroyed while it runs
    bool m_Dirty = false;
};

}  // namespace engine
