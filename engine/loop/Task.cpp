/*
 * Each wait stores a condition in the task's promise, with its target fixed at suspension, for the
 * scheduler to poll. The conditions hold the clock by reference, so it must outlive them.
 */
#include "engine/loop/Task.h"

#include "engine/Engine.h"

namespace engine {

void WaitSeconds::await_suspend(Task::Handle handle) const {
    const Clock& clock = Engine::Current().GetClock();
    // Game time stands still at time scale 0, and so does this wait.
    const float due = clock.GameTime() + seconds;
    handle.promise().ready = [&clock, due] { return clock.GameTime() >= due; };
    handle.promise().wake = TaskWake::Condition;
}

void WaitRealSeconds::await_suspend(Task::Handle handle) const {
    const Clock& clock = Engine::Current().GetClock();
    const float due = clock.RealTime() + seconds;
    handle.promise().ready = [&clock, due] { return clock.RealTime() >= due; };
    handle.promise().wake = TaskWake::Condition;
}

void WaitNextFrame::await_suspend(Task::Handle handle) const {
    const Clock& clock = Engine::Current().GetClock();
    const int64_t frame = clock.FrameCount();
    // Strictly greater, so a task suspended in frame 5 is not due at a later check in that frame,
    // but from frame 6 on.
    handle.promise().ready = [&clock, frame] { return clock.FrameCount() > frame; };
    handle.promise().wake = TaskWake::Condition;
}

}  // namespace engine
