// Awaited work with a result or an error: tasks, completion sources, delays and joining.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Scene;

/// The error a task ends with when the work behind it is dropped before it finished (its completion
/// source was destroyed, or the scene that ran its delay went away). Never reported as unobserved.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("the task was canceled") {}
};

namespace detail {

/// Reports an error nobody looked at; defined in Task.cpp.
void ReportUnobservedTaskError(std::exception_ptr error) noexcept;
/// Reports an error thrown by a completion callback; defined in Task.cpp.
void ReportContinuationError(std::exception_ptr error) noexcept;

struct TaskStateBase {
    bool Done = false;
    std::exception_ptr Error;
    bool Observed = false;
    std::vector<std::function<void()>> Continuations;

    ~TaskStateBase() {
        if (Error && !Observed) {
            ReportUnobservedTaskError(Error);
        }
    }
    void Finish() {
        Done = true;
        auto continuations = std::move(Continuations);
        Continuations.clear();
        // Each runs even when one before it throws: an awaiter left out would never resume, and a throw
        // escaping a completion source's destructor would end the program.
        for (auto& c : continuations) {
            try {
                c();
            } catch (...) {
                ReportContinuationError(std::current_exception());
            }
        }
    }
    void Fail(std::exception_ptr error) {
        Error = std::move(error);
        Finish();
    }
    void RethrowIfFailed() {
        if (Error) {
            Observed = true;
            std::rethrow_exception(Error);
        }
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> Value;
};
template <>
struct TaskState<void> : TaskStateBase {};

/// Resumes the awaiting coroutine when the task is done; gives a copy of the result (a move-only result
/// is moved out) or rethrows the error.
template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> St;
    bool await_ready() const { return St->Done; }
    void await_suspend(std::coroutine_handle<> h) const {
        St->Continuations.push_back([h] { h.resume(); });
    }
    decltype(auto) await_resume() const {
        St->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            // A copy: the task is shared, and other awaiters and `Result` read the same value. Only
            // a move-only result is handed over (await such a task once).
            if constexpr (std::is_copy_constructible_v<T>) {
                return T(*St->Value);
            } else {
                return T(std::move(*St->Value));
            }
        }
    }
};

}  // namespace detail

/// A handle on awaited work. Tasks start eagerly: a coroutine returning `Task<T>` runs until its first
/// suspension when it is called, and goes on by itself when what it awaits completes (continuations run
/// on the thread that completes it, which in this game is the main thread). The handle may be dropped
/// at any time; the work goes on. An error nobody awaits or reads is logged as unobserved when the last
/// handle and the work are gone. Awaitable with `co_await` from another task and from a routine.
template <class T = void>
class Task {
public:
    using State = detail::TaskState<T>;
    struct promise_type;

    Task() = default;
    bool IsValid() const { return m_state != nullptr; }
    bool IsDone() const { return m_state && m_state->Done; }
    bool IsFaulted() const { return IsDone() && m_state->Error != nullptr; }
    bool IsCanceled() const {
        if (!IsFaulted()) {
            return false;
        }
        try {
            std::rethrow_exception(m_state->Error);
        } catch (const TaskCanceled&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    /// The error the task ended with (marks it observed), or null.
    std::exception_ptr Error() const {
        if (!IsDone()) {
            return nullptr;
        }
        m_state->Observed = true;
        return m_state->Error;
    }
    /// The result; rethrows the task's error. Only valid once done.
    decltype(auto) Result() const {
        if (!IsDone()) {
            throw std::logic_error("Task::Result: the task has not finished");
        }
        m_state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(*m_state->Value);
        }
    }
    /// Runs `callback` when the task finishes (at once when it has). An exception from a callback run at
    /// completion is logged, and the other callbacks and awaiters still run.
    void OnCompleted(std::function<void()> callback) const {
        if (IsDone()) {
            callback();
        } else {
            m_state->Continuations.push_back(std::move(callback));
        }
    }

    /// Awaiting from a task coroutine: resumes when done, gives a copy of the result (a move-only result
    /// is moved out, so such a task is awaited once) or rethrows the error.
    auto operator co_await() const {
        if (!m_state) {
            throw std::logic_error("co_await on an empty Task");
        }
        return detail::TaskAwaiter<T>{m_state};
    }

    /// A task that has already finished with `value`.
    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<State>();
        state->Value.emplace(std::move(value));
        state->Done = true;
        return Task(std::move(state));
    }
    /// A task that has already finished.
    static Task Completed() requires std::is_void_v<T> {
        auto state = std::make_shared<State>();
        state->Done = true;
        return Task(std::move(state));
    }
    static Task FromError(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->Error = std::move(error);
        state->Done = true;
        return Task(std::move(state));
    }

    explicit Task(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    const std::shared_ptr<State>& SharedState() const { return m_state; }

private:
    // Shared between the handles and the work (a coroutine frame or a completion source): each may end
    // first, and whoever ends last frees the state.
    std::shared_ptr<State> m_state;
};

template <class T>
struct Task<T>::promise_type {
    std::shared_ptr<State> St = std::make_shared<State>();

    Task get_return_object() { return Task(St); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { St->Fail(std::current_exception()); }
    template <class U>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) void return_value(U&& value) {
        St->Value.emplace(std::forward<U>(value));
        St->Finish();
    }
};

template <>
struct Task<void>::promise_type {
    std::shared_ptr<State> St = std::make_shared<State>();

    Task get_return_object() { return Task(St); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { St->Fail(std::current_exception()); }
    void return_void() { St->Finish(); }
};

/// The producer's side of a task. Complete it on the main thread (work on another thread posts its
/// completion through `MainThreadQueue`). Destroying it unfinished cancels the task.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : m_state(std::make_shared<typename Task<T>::State>()) {}
    TaskCompletionSource(TaskCompletionSource&&) noexcept = default;
    TaskCompletionSource& operator=(TaskCompletionSource&& other) noexcept {
        if (this != &other) {
            CancelIfPending();
            m_state = std::move(other.m_state);
        }
        return *this;
    }
    ~TaskCompletionSource() { CancelIfPending(); }

    Task<T> GetTask() const { return Task<T>(m_state); }
    bool IsDone() const { return m_state == nullptr || m_state->Done; }

    /// Completes the task; false (and nothing happens) when it had finished already.
    template <class U = T>
    requires(!std::is_void_v<U>) bool SetResult(U value) {
        if (IsDone()) {
            return false;
        }
        m_state->Value.emplace(std::move(value));
        m_state->Finish();
        return true;
    }
    bool SetResult() requires std::is_void_v<T> {
        if (IsDone()) {
            return false;
        }
        m_state->Finish();
        return true;
    }
    bool SetError(std::exception_ptr error) {
        if (IsDone()) {
            return false;
        }
        m_state->Fail(std::move(error));
        return true;
    }
    bool SetCanceled() { return SetError(std::make_exception_ptr(TaskCanceled())); }

private:
    void CancelIfPending() {
        if (m_state && !m_state->Done) {
            m_state->Fail(std::make_exception_ptr(TaskCanceled()));
        }
    }
    // Shared with the tasks handed out; see `Task`.
    std::shared_ptr<typename Task<T>::State> m_state;
};

/// A task that finishes after `seconds` of the scene's scaled time (or unscaled time), run by the
/// scene's routines; it is canceled if the scene goes away first.
Task<void> Delay(Scene& scene, double seconds, bool unscaled = false);

/// A task that finishes when every one of `tasks` has; it fails with the first error in list order
/// once all are done (the other errors count as observed).
template <class T>
Task<void> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

/// The results of `tasks` in list order once every one has finished; fails like `WhenAll`.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAllResults(std::vector<Task<T>> tasks) {
    co_await WhenAll(tasks);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

namespace detail {

/// `TaskAwaiter` that resumes its coroutine only while `Owner` is alive and not asked to be destroyed.
/// Otherwise the coroutine is dropped: its frame is freed (its locals destroyed, nothing after the
/// await runs) and the task it belongs to ends canceled.
template <class T>
struct OwnedTaskAwaiter : TaskAwaiter<T> {
    Ref<const Object> Owner;

    bool await_ready() const { return this->St->Done && Owner.GetAlive(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const {
        static_assert(
            requires(Promise & p) { p.St->Fail(std::exception_ptr()); },
            "WhileAlive is awaited from a task coroutine; a routine stops with its owner already");
        if (!Owner.GetAlive()) {
            Drop(h);  // the awaiter lives in the frame: nothing of it is touched after this
            return;
        }
        this->St->Continuations.push_back([h, owner = Owner] {
            if (owner.GetAlive()) {
                h.resume();
            } else {
                Drop(h);
            }
        });
    }
    template <class Promise>
    static void Drop(std::coroutine_handle<Promise> h) {
        auto state = h.promise().St;
        h.destroy();
        state->Fail(std::make_exception_ptr(TaskCanceled()));
    }
};

}  // namespace detail

/// Awaits `task` on behalf of `owner` (a component, usually the one whose method the coroutine is):
/// `co_await WhileAlive(*this, task)`. When the task finishes after the owner was destroyed (or asked
/// to be), the coroutine does not resume into it: its frame is freed and its own task ends canceled.
/// Only from a task coroutine.
template <class T>
detail::OwnedTaskAwaiter<T> WhileAlive(const Object& owner, const Task<T>& task) {
    if (!task.IsValid()) {
        throw std::logic_error("WhileAlive on an empty Task");
    }
    return detail::OwnedTaskAwaiter<T>{{task.SharedState()}, Ref<const Object>(owner)};
}

}  // namespace engine
