// Frame-stepped routines: C++ coroutines owned by a component and resumed by the scene's loop. The
// scheduler that runs them, and the bodies of the handle and awaiters, are in engine/core/RoutineScheduler.h.
#pragma once

#include <concepts>
#include <type_traits>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Object.h"

namespace engine {

class Component;
class RoutineScheduler;
class RoutineEntry;

/// Waits this many scaled seconds (at least until the next frame).
struct WaitSeconds {
    double Seconds;
};
/// Waits this many unscaled seconds (at least until the next frame).
struct WaitSecondsUnscaled {
    double Seconds;
};
/// Resumes in the next frame, after the frame updates.
struct NextFrame {};
/// Resumes after the next fixed step's physics.
struct NextFixedStep {};
/// Resumes at the end of this frame (after late updates), or of the next one when already there.
struct EndOfFrame {};
/// Resumes in the first frame after now in which the condition holds (checked after frame updates).
struct WaitUntil {
    std::function<bool()> Condition;
};
/// Resumes in the first frame after now in which the condition no longer holds.
struct WaitWhile {
    std::function<bool()> Condition;
};

/// Anything with `IsDone()` (tasks, tweens) can be awaited by polling it each frame.
template <class T>
concept Pollable = requires(T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

/// A handle to a started routine; empty once it ends. Stopping a finished routine is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineEntry> entry) : m_entry(entry) {}
    /// Stops the routine; from inside itself it ends at its next suspension.
    void Stop();
    bool IsRunning() const;
    Ref<RoutineEntry> Entry() const { return m_entry; }

private:
    Ref<RoutineEntry> m_entry;
};

enum class WaitKind { None, Seconds, UnscaledSeconds, NextFrame, NextFixedStep, EndOfFrame, Until, Child };

/// What a suspended routine waits for.
struct RoutineWait {
    WaitKind Kind = WaitKind::None;
    double Until = 0.0;
    std::function<bool()> Condition;
    int64_t SetFrame = 0;
    uint64_t SetPass = 0;
};

/// The return type of a routine coroutine: `Routine Blink() { co_await WaitSeconds{0.5}; ... }`.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Hands the coroutine over to a scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }
    bool Valid() const { return static_cast<bool>(m_handle); }

private:
    void Reset() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    Handle m_handle;
};

namespace detail {

/// Records a wait in the routine's promise and suspends.
struct WaitAwaiter {
    RoutineWait Wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
    void await_resume() const noexcept {}
};

/// Starts a nested routine and waits for it to end.
struct ChildAwaiter {
    Routine Child;
    Routine::promise_type* Parent = nullptr;
    RoutineHandle Started;
    bool await_ready();
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
    void await_resume() const noexcept {}
};

template <class T>
struct PollAwaiter {
    T& Target;
    bool await_ready() { return Target.IsDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
    decltype(auto) await_resume() {
        if constexpr (requires { Target.Result(); }) {
            return Target.Result();
        }
    }
};

/// Awaits a temporary (`co_await LoadSomething()`): the awaiter keeps it alive while it waits.
template <class T>
struct OwnedPollAwaiter {
    T Target;
    bool await_ready() { return Target.IsDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
    decltype(auto) await_resume() {
        if constexpr (requires { Target.Result(); }) {
            return Target.Result();
        }
    }
};

}  // namespace detail

struct Routine::promise_type {
    RoutineWait Wait;
    std::exception_ptr Error;
    RoutineScheduler* Scheduler = nullptr;
    RoutineEntry* Entry = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { Error = std::current_exception(); }

    detail::WaitAwaiter await_transform(WaitSeconds w) {
        return {RoutineWait{WaitKind::Seconds, w.Seconds, {}, 0, 0}};
    }
    detail::WaitAwaiter await_transform(WaitSecondsUnscaled w) {
        return {RoutineWait{WaitKind::UnscaledSeconds, w.Seconds, {}, 0, 0}};
    }
    detail::WaitAwaiter await_transform(NextFrame) { return {RoutineWait{WaitKind::NextFrame, 0, {}, 0, 0}}; }
    detail::WaitAwaiter await_transform(NextFixedStep) {
        return {RoutineWait{WaitKind::NextFixedStep, 0, {}, 0, 0}};
    }
    detail::WaitAwaiter await_transform(EndOfFrame) {
        return {RoutineWait{WaitKind::EndOfFrame, 0, {}, 0, 0}};
    }
    detail::WaitAwaiter await_transform(WaitUntil w) {
        return {RoutineWait{WaitKind::Until, 0, std::move(w.Condition), 0, 0}};
    }
    detail::WaitAwaiter await_transform(WaitWhile w) {
        auto condition = std::move(w.Condition);
        return {RoutineWait{WaitKind::Until, 0, [condition] { return !condition(); }, 0, 0}};
    }
    detail::WaitAwaiter await_transform(RoutineHandle h) {
        return {RoutineWait{WaitKind::Until, 0, [h] { return !h.IsRunning(); }, 0, 0}};
    }
    detail::ChildAwaiter await_transform(Routine&& child) { return {std::move(child), this, {}}; }
    template <Pollable T>
    detail::PollAwaiter<T> await_transform(T& target) {
        return {target};
    }
    template <Pollable T>
    requires(!std::is_reference_v<T>) detail::OwnedPollAwaiter<T> await_transform(T&& target) {
        return {std::move(target)};
    }
};

namespace detail {
template <class T>
void PollAwaiter<T>::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    T* target = &Target;
    WaitAwaiter inner{RoutineWait{WaitKind::Until, 0, [target] { return target->IsDone(); }, 0, 0}};
    inner.await_suspend(handle);
}
template <class T>
void OwnedPollAwaiter<T>::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    T* target = &Target;
    WaitAwaiter inner{RoutineWait{WaitKind::Until, 0, [target] { return target->IsDone(); }, 0, 0}};
    inner.await_suspend(handle);
}
}  // namespace detail

}  // namespace engine
