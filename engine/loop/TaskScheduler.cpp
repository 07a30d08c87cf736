/*
 * Steps coroutines through two phases, condition checks and end of frame. Start runs a task at
 * once up to its first suspension and keeps it if unfinished; Resume then steps the kept tasks
 * that are due in its phase. The set of running ids decides whether a task may go on, while the
 * list holds the coroutine handles to be destroyed.
 */
#include "engine/loop/TaskScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

TaskScheduler::~TaskScheduler() {
    StopAll();
}

uint64_t TaskScheduler::Start(Task task, Handle<Object> owner) {
    // The last field remembers whether there was a live owner, so a task started without one is
    // not dropped for lacking it.
    Running started{nextId++, task.Release(), owner, owner.IsAlive()};
    running.insert(started.id);
    if (Step(started)) {
        tasks.push_back(started);
    } else {
        Finish(started);
    }
    return started.id;
}

void TaskScheduler::Finish(Running& task) {
    task.handle.destroy();
    running.erase(task.id);
}

void TaskScheduler::Stop(uint64_t id) {
    // The coroutine may be the one calling, so it is not destroyed here; the next Resume that
    // reaches it finds the id gone and does so.
    running.erase(id);
}

void TaskScheduler::StopAll() {
    for (Running& task : tasks) task.handle.destroy();
    tasks.clear();
    running.clear();
}

bool TaskScheduler::IsRunning(uint64_t id) const {
    return running.contains(id);
}

bool TaskScheduler::Step(Running& task) {
    task.handle.resume();
    // The promise caught the exception, so it did not leave resume(); rethrowing it here gets its
    // message for the log.
    if (task.handle.promise().failure) {
        try {
            std::rethrow_exception(task.handle.promise().failure);
        } catch (const std::exception& error) {
            log.Error(std::string("a task failed: ") + error.what());
        } catch (...) {
            log.Error("a task failed");
        }
        return false;
    }
    return !task.handle.done();
}

void TaskScheduler::Resume(TaskWake phase) {
    // Tasks started while resuming join the list afterwards and first run in a later phase.
    std::vector<Running> current;
    current.swap(tasks);
    std::vector<Running> kept;
    kept.reserve(current.size());
    for (Running& task : current) {
        // Checked right before each step, so a task stopped by an earlier one in this pass does
        // not run again.
        if (!running.contains(task.id) || (task.owned && !task.owner.IsAlive())) {
            Finish(task);
            continue;
        }
        Task::promise_type& promise = task.handle.promise();
        // A task waiting for the other phase is kept untouched, and its condition is not called.
        const bool due =
            promise.wake == phase && (phase == TaskWake::EndOfFrame || !promise.ready || promise.ready());
        if (due && !Step(task)) {
            Finish(task);
            continue;
        }
        kept.push_back(task);
    }
    // Older tasks stay ahead of those started during this pass.
    kept.insert(kept.end(), tasks.begin(), tasks.end());
    tasks.swap(kept);
}

void TaskScheduler::ResumeWaiting() {
    Resume(TaskWake::Condition);
}
void TaskScheduler::ResumeEndOfFrame() {
    Resume(TaskWake::EndOfFrame);
}

}  // namespace engine
