// Resumable tasks: C++20 coroutines that run across frame ticks, waiting on game or real seconds, the
// next frame, the end of the frame, or any condition (a request being done).
//
//   engine::Task Blink(engine::SceneObject& light) {
//       co_await engine::WaitSeconds{0.5f};
//       light.SetActiveFlag(false);
//   }
//   scheduler.Start(Blink(light));
//
// GCC 12 destroys the temporaries of a co_await expression twice. Awaiters whose temporaries own
// something (a condition capturing a shared_ptr) are named first: `WaitUntil ready(...); co_await ready;`.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class TaskWake { Condition, EndOfFrame };

class Task {
public:
    struct promise_type {
        std::function<bool()> ready;
        TaskWake wake = TaskWake::Condition;
        std::exception_ptr failure;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle) handle.destroy();
    }

    // Hands the coroutine over to its runner.
    [[nodiscard]] Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Task(Handle handle) : handle(handle) {}
    Handle handle;
};

// Waits until `condition` holds; it is checked once per frame tick, after the frame hooks.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition && condition(); }
    // The condition moves into the task, which keeps it for as long as it waits.
    void await_suspend(Task::Handle handle) {
        handle.promise().ready = std::move(condition);
        handle.promise().wake = TaskWake::Condition;
    }
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

// Waits for `seconds` of game time (scaled by the time scale).
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const {}
};

// Waits for `seconds` of real time, unaffected by the time scale.
struct WaitRealSeconds {
    float seconds = 0.0f;
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const {}
};

// Resumes in the next frame tick.
struct WaitNextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const {}
};

// Resumes at the end of this frame tick, after the late hooks.
struct WaitEndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle handle) const {
        handle.promise().ready = nullptr;
        handle.promise().wake = TaskWake::EndOfFrame;
    }
    void await_resume() const {}
};

// Waits until something with IsDone() (a request, an operation) is done.
template <class Awaited>
[[nodiscard]] WaitUntil WaitFor(const Awaited& awaited) {
    return WaitUntil{[&awaited] { return awaited.IsDone(); }};
}

}  // namespace engine
