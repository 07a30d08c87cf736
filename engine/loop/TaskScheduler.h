// Runs resumable tasks: starts them at once, resumes the waiting ones at their frame phase, and stops the
// tasks of an owner that has been destroyed.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/loop/Task.h"
#include "engine/object/Handle.h"

namespace engine {

class Log;

class TaskScheduler {
public:
    explicit TaskScheduler(Log& log) : log(log) {}
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the task up to its first wait. With an owner, the task stops when the owner is destroyed.
    // Returns an id for Stop.
    uint64_t Start(Task task, Handle<Object> owner = {});
    void Stop(uint64_t id);
    void StopAll();
    [[nodiscard]] bool IsRunning(uint64_t id) const;
    [[nodiscard]] size_t Count() const { return running.size(); }

    // Frame phases: after the frame hooks, and at the end of the frame.
    void ResumeWaiting();
    void ResumeEndOfFrame();

private:
    struct Running {
        uint64_t id = 0;
        Task::Handle handle;
        Handle<Object> owner;
        bool owned = false;
    };
    // Finished or stopped: the coroutine is destroyed and its id forgotten.
    void Finish(Running& task);
    void Resume(TaskWake phase);
    // Resumes one task; false once it has finished (or failed, which is logged).
    bool Step(Running& task);

    Log& log;
    std::vector<Running> tasks;
    // Ids of tasks not yet finished; Stop removes an id, and the task is dropped at its next phase.
    std::unordered_set<uint64_t> running;
    uint64_t nextId = 1;
};

}  // namespace engine
