#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a routine waits for before it goes on.
struct RoutineWait {
    enum class Kind { None, Seconds, UnscaledSeconds, Frame, EndOfFrame, Until };
    Kind kind = Kind::None;
    float seconds = 0.0f;
    std::function<bool()> condition;
};

// A timed routine: a coroutine that a component starts and that waits between its steps.
//   Routine Blink() { for (;;) { Toggle(); co_await Wait::Seconds(0.5f); } }
// Routines are owned by the engine's scheduler on behalf of their component and end with it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    bool Done() const { return !m_Handle || m_Handle.done(); }
    // Runs until the next wait or the end.
    void Resume() {
        if (!Done()) m_Handle.resume();
    }
    RoutineWait& Wait() { return m_Handle.promise().wait; }

private:
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

// Awaitables for use inside a Routine.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

namespace Wait {
// Game time (scaled by the time scale).
inline RoutineAwaiter Seconds(float seconds) { return {{RoutineWait::Kind::Seconds, seconds, {}}}; }
inline RoutineAwaiter UnscaledSeconds(float seconds) {
    return {{RoutineWait::Kind::UnscaledSeconds, seconds, {}}};
}
// Until the routine pass of the next frame.
inline RoutineAwaiter Frame() { return {{RoutineWait::Kind::Frame, 0.0f, {}}}; }
// Until the end of the current frame (after LateUpdate and the tweens).
inline RoutineAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0.0f, {}}}; }
// Checked once a frame in the routine pass. g++ 12 destroys temporaries of a co_await expression
// twice, so a condition that captures an owning value (a shared_ptr) must be a named local:
//   auto loaded = [op] { return op->IsDone(); };  co_await Wait::Until(loaded);
inline RoutineAwaiter Until(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0.0f, std::move(condition)}};
}
}  // namespace Wait

using RoutineId = std::uint64_t;

}  // namespace engine
