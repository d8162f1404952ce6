#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/SmallObjectPool.h"

namespace engine {

// What a routine waits for before it goes on.
struct RoutineWait {
    enum class Kind { None, Seconds, UnscaledSeconds, Frame, EndOfFrame, Until };
    Kind kind = Kind::None;
    float seconds = 0.0f;
    // Only Until waits have one; held out of line so that every other routine's frame stays small.
    std::unique_ptr<std::function<bool()>> condition;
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
        // Frames come and go with the objects that run them: they share the objects' pool.
        static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            SmallObjectPool::Deallocate(frame, size);
        }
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
    // Where its frame lives (null for an empty routine).
    const void* Frame() const { return m_Handle.address(); }

private:
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

// Awaitables for use inside a Routine. Plain values only: see Wait::Until.
struct RoutineAwaiter {
    RoutineWait::Kind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = {kind, seconds, nullptr}; }
    void await_resume() const noexcept {}
};

template <class Condition>
struct UntilAwaiter {
    Condition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) {
        handle.promise().wait = {RoutineWait::Kind::Until, 0.0f, std::make_unique<std::function<bool()>>(condition)};
    }
    void await_resume() const noexcept {}
};

// g++ 12 copies the temporaries of a co_await expression bit by bit and destroys every copy, so
// an owning capture (a shared_ptr, a Ref, a string) would be released twice. The condition
// therefore captures only references, pointers and plain values; state it needs lives in the
// component, which outlives its routines.
template <class Condition>
concept WaitCondition = std::is_trivially_copyable_v<std::decay_t<Condition>> &&
                        std::is_invocable_r_v<bool, std::decay_t<Condition>&>;

namespace Wait {
// Game time (scaled by the time scale).
inline RoutineAwaiter Seconds(float seconds) { return {RoutineWait::Kind::Seconds, seconds}; }
inline RoutineAwaiter UnscaledSeconds(float seconds) { return {RoutineWait::Kind::UnscaledSeconds, seconds}; }
// Until the routine pass of the next frame.
inline RoutineAwaiter Frame() { return {RoutineWait::Kind::Frame, 0.0f}; }
// Until the end of the current frame (after LateUpdate and the tweens).
inline RoutineAwaiter EndOfFrame() { return {RoutineWait::Kind::EndOfFrame, 0.0f}; }
// Until condition returns true; checked once a frame in the routine pass.
template <WaitCondition Condition>
UntilAwaiter<std::decay_t<Condition>> Until(Condition&& condition) {
    return {condition};
}
}  // namespace Wait

using RoutineId = std::uint64_t;

}  // namespace engine
