/*
 * Runs small coroutines on the engine's scheduler and drives them with ticks of a fixed length. A
 * task runs up to its first wait inside Start; after that the ticks resume it when its wait is
 * over. The tests also cover the ways a task ends early: stopped by its id, dropped with its
 * owner, or failed with an exception.
 */
#include "engine/loop/TaskScheduler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "support/LogCapture.h"

namespace {

class TaskSchedulerTest : public ::testing::Test {
protected:
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(0.1);
    }
    engine::Engine engine;
    std::string trace;
};

// Leaves one letter after each kind of wait, so the trace shows how far the task has come.
engine::Task Sequence(std::string& trace) {
    trace += "a";
    co_await engine::WaitNextFrame{};
    trace += "b";
    co_await engine::WaitSeconds{0.25f};
    trace += "c";
    co_await engine::WaitEndOfFrame{};
    trace += "d";
}

TEST_F(TaskSchedulerTest, RunsToTheFirstWaitAtOnceThenResumesAtEachWait) {
    engine.Tasks().Start(Sequence(trace));
    EXPECT_EQ(trace, "a");
    Tick();
    EXPECT_EQ(trace, "ab");
    // The 0.25 second wait began in the tick that wrote "b". Two ticks of 0.1 make 0.2, which is
    // too short; the third makes 0.3 and ends it.
    Tick(2);
    EXPECT_EQ(trace, "ab");
    Tick();
    EXPECT_EQ(trace, "abcd") << "the end-of-frame wait resumes within the same tick";
    EXPECT_EQ(engine.Tasks().Count(), 0u);
}

// The coroutine keeps only references, so the flag and the trace must outlive the task.
engine::Task WaitForFlag(const bool& flag, std::string& trace) {
    co_await engine::WaitUntil{[&flag] { return flag; }};
    trace += "done";
}

TEST_F(TaskSchedulerTest, StoppedTasksAndTasksOfDestroyedOwnersNeverResume) {
    bool flag = false;
    const uint64_t stopped = engine.Tasks().Start(WaitForFlag(flag, trace));
    engine::SceneObject& owner = engine.GetScene().Create("Owner");
    engine.Tasks().Start(WaitForFlag(flag, trace), engine::Handle<engine::Object>(&owner));
    engine.Tasks().Stop(stopped);
    EXPECT_FALSE(engine.Tasks().IsRunning(stopped));
    engine.GetScene().DestroyNow(owner);
    // Raised only now, so a task that was still alive would write "done" in the next ticks.
    flag = true;
    Tick(2);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(engine.Tasks().Count(), 0u);
}

// Throws after a wait, so the exception comes up inside a tick and not inside Start.
engine::Task Failing() {
    co_await engine::WaitNextFrame{};
    throw std::runtime_error("broken");
}

TEST_F(TaskSchedulerTest, AFailingTaskIsLoggedAndDropped) {
    testsupport::LogCapture capture{engine.GetLog()};
    engine.Tasks().Start(Failing());
    Tick();
    EXPECT_EQ(capture.lines, (std::vector<std::string>{"a task failed: broken"}));
    EXPECT_EQ(engine.Tasks().Count(), 0u);
}

}  // namespace

namespace {

// Takes the pointer by value, so the coroutine holds its own copy and the condition a further one.
engine::Task WaitForShared(std::shared_ptr<bool> flag, std::string& trace) {
    engine::WaitUntil raised([flag] { return *flag; });
    co_await raised;
    trace += "resumed";
}

// The condition owns what it captures; it must be released exactly once, after the wait.
TEST_F(TaskSchedulerTest, AConditionOwningItsCaptureResumesAndReleasesItOnce) {
    auto flag = std::make_shared<bool>(false);
    engine.Tasks().Start(WaitForShared(flag, trace));
    Tick();
    *flag = true;
    Tick();
    EXPECT_EQ(trace, "resumed");
    // Only the test's own pointer is left: the copies in the coroutine and in its condition are
    // gone.
    EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace
