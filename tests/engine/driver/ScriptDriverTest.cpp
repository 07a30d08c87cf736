// The driver on an engine of its own: answers stay JSON whatever bytes arrive, bad numbers fail their
// command before a frame runs, waits end even while game time stands still, and the run ends when the game
// asks to.
#include "engine/driver/ScriptDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/loop/FrameLoop.h"

namespace {

// What one run of the driver leaves behind: its exit code and one parsed JSON value for each line
// it printed.
struct Ran {
    int exitCode = -1;
    std::vector<nlohmann::json> answers;
};

// One engine, loop and driver serve every Run within a test, so the frame count and the time scale
// carry over from one run to the next. GoogleTest builds a fresh fixture for each test, so nothing
// carries over between tests.
class ScriptDriverTest : public ::testing::Test {
protected:
    ScriptDriverTest() { engine.GetLog().SetPrinting(false); }

    Ran Run(const std::string& script) {
        std::istringstream in(script);
        return Run(in);
    }
    // Lets the driver finish before reading its output back line by line. The default for
    // mostBytes is the largest value of its type, so only a test that passes a smaller number
    // meets the byte limit.
    Ran Run(std::istream& in, uintmax_t mostBytes = std::numeric_limits<uintmax_t>::max()) {
        std::ostringstream out;
        Ran ran;
        ran.exitCode = driver.Run(in, out, mostBytes);
        std::istringstream lines(out.str());
        std::string line;
        while (std::getline(lines, line)) {
            // Throws, and so fails the test, on anything that is not JSON.
            ran.answers.push_back(nlohmann::json::parse(line));
        }
        return ran;
    }

    // The order of these three matters: the loop is built on the engine and the driver on the
    // loop, and they are destroyed in reverse. The rate of 90 ticks a second is what the tick
    // counts in the tests below rest on.
    engine::Engine engine;
    engine::FrameLoop loop{engine, 90};
    engine::ScriptDriver driver{loop};
};

// 0xFF can't occur in UTF-8, and 0xC3 opens a two-byte sequence that needs a continuation byte
// after it. Each bad byte comes back as U+FFFD, the bytes EF BF BD. In the last case 0x28 is no
// continuation byte, so it survives as the "(" it is.
TEST_F(ScriptDriverTest, BytesThatAreNotUtf8GiveValidJsonAnswers) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"\xff\nquit\n", "unknown command \xEF\xBF\xBD"},
        {"dump Game/\xc3\n", "no object at Game/\xEF\xBF\xBD"},
        {"step \xc3\x28\n", "the number of frame ticks must be a whole number, not \"\xEF\xBF\xBD(\""},
    };
    for (const auto& each : cases) {
        const Ran ran = Run(each.script);
        EXPECT_EQ(ran.exitCode, 1) << each.script;
        // One answer, although the first script goes on with "quit": a command that fails ends the
        // run.
        ASSERT_EQ(ran.answers.size(), 1u) << each.script;
        EXPECT_EQ(ran.answers[0]["ok"], false);
        EXPECT_EQ(ran.answers[0]["error"], each.error);
    }
}

// The first "log" hands out the damaged line with one replacement character for each bad byte. The
// second answers with no lines, so a line is reported once and then counts as read.
TEST_F(ScriptDriverTest, LogLinesFromDamagedDataAreShownWithReplacementCharacters) {
    engine.GetLog().Error("the copy holds \xfe\xff bytes");
    const Ran ran = Run("log\nlog\n");
    ASSERT_EQ(ran.exitCode, 0);
    ASSERT_EQ(ran.answers.size(), 2u);
    bool found = false;
    // Searches all the lines instead of a fixed position, so other lines in the log don't matter.
    for (const nlohmann::json& line : ran.answers[0]["lines"]) {
        found |= line["text"] == "the copy holds \xEF\xBF\xBD\xEF\xBF\xBD bytes";
    }
    EXPECT_TRUE(found) << ran.answers[0].dump();
    EXPECT_TRUE(ran.answers[1]["lines"].empty());
}

// The limit is one day: 86400 seconds, which at 90 ticks a second is 86400 * 90 = 7776000 ticks,
// so 7776001 is the first count refused. 1e300 is finite but far too long, while 1e400 doesn't
// even fit a double. The error quotes the argument as it was typed.
TEST_F(ScriptDriverTest, NumbersThatAreNotFiniteOrBeyondADayFailBeforeAFrameRuns) {
    const struct {
        const char* command;
        const char* error;
    } cases[] = {
        {"wait inf", "the seconds to wait must be a number from 0 to 86400, not \"inf\""},
        {"wait nan", "the seconds to wait must be a number from 0 to 86400, not \"nan\""},
        {"wait 1e300", "the seconds to wait must be a number from 0 to 86400, not \"1e300\""},
        {"wait 86400.5", "the seconds to wait must be a number from 0 to 86400, not \"86400.5\""},
        {"wait -1", "the seconds to wait must be a number from 0 to 86400, not \"-1\""},
        {"wait 1e400", "the seconds to wait must be a number from 0 to 86400, not \"1e400\""},
        {"step 7776001", "the number of frame ticks must be at most a day's, 7776000"},
        {"step -1", "the number of frame ticks must not be negative"},
    };
    for (const auto& each : cases) {
        const Ran ran = Run(std::string(each.command) + "\n");
        EXPECT_EQ(ran.exitCode, 1) << each.command;
        ASSERT_EQ(ran.answers.size(), 1u) << each.command;
        EXPECT_EQ(ran.answers[0]["error"], each.error) << each.command;
    }
    // All the cases ran on the same engine, so a count of zero here covers every one of them.
    EXPECT_EQ(engine.GetClock().FrameCount(), 0);
}

// At scale 1 a tick adds 1/90 second of game time, so one second takes 90 ticks; at 0.5 it takes
// 180. At 0 game time stands still and would never get there, so the ticks count by their real
// length and 90 are enough.
TEST_F(ScriptDriverTest, WaitCountsGameTimeAndFrozenFramesByTheirRealLength) {
    const struct {
        float timeScale;
        int64_t frames;
    } cases[] = {{1.0f, 90}, {0.5f, 180}, {0.0f, 90}};
    // Sums up the ticks of all the cases, since the answer gives the engine's total frame count:
    // 90, then 270, then 360.
    int64_t frame = 0;
    for (const auto& each : cases) {
        engine.GetClock().SetTimeScale(each.timeScale);
        const Ran ran = Run("wait 1\n");
        ASSERT_EQ(ran.exitCode, 0) << each.timeScale;
        frame += each.frames;
        EXPECT_EQ(ran.answers[0]["frame"], frame) << each.timeScale;
    }
}

// The text of the exception becomes the error of the answer, and the run ends there as for any
// failed command, so "step 1" gets no answer.
TEST_F(ScriptDriverTest, AFaultInsideACommandIsAnErrorAnswerNotACrash) {
    driver.Register("boom", [](const std::vector<std::string>&) -> engine::ScriptDriver::Answer {
        throw std::out_of_range("index 9 is past the end");
    });
    const Ran ran = Run("boom\nstep 1\n");
    EXPECT_EQ(ran.exitCode, 1);
    ASSERT_EQ(ran.answers.size(), 1u);
    EXPECT_EQ(ran.answers[0]["error"], "index 9 is past the end");
}

// Input that breaks off with a read error after its first command.
class BreakingInput : public std::streambuf {
protected:
    // The first call hands over the whole text and the next one throws. The read functions of
    // std::istream catch such an exception and set badbit, so a reader finds a broken stream, not
    // a plain end of input.
    int_type underflow() override {
        if (served) throw std::ios_base::failure("the device went away");
        served = true;
        // Leaves out the terminating zero of the array: 8 chars, of which 7 are input.
        setg(text, text, text + sizeof text - 1);
        return traits_type::to_int_type(text[0]);
    }

private:
    char text[8] = "step 1\n";
    bool served = false;
};

// Each input begins with a good "step 1", which must be answered and run before the fault ends the
// run. The long line is one byte over the limit, with and without a line feed to end it. With a
// bound of 10 bytes the first line ends at byte 7 and the second would end at byte 14, so the
// second fails.
TEST_F(ScriptDriverTest, InputBeyondItsBoundsOrBrokenOffFailsTheRunAfterTheCommandsBefore) {
    const std::string overlong(engine::ScriptDriver::maxLineBytes + 1, 'a');
    std::istringstream longLine("step 1\n" + overlong + "\nstep 1\n");
    std::istringstream noLineFeed("step 1\n" + overlong);
    std::istringstream tooMuch("step 1\nstep 1\nstep 1\n");
    BreakingInput breaking;
    std::istream broken(&breaking);
    const struct {
        const char* kind;
        // A reference, because streams can't be copied. Each stream is used up by its one run.
        std::istream& in;
        uintmax_t mostBytes;
        const char* error;
    } cases[] = {
        {"a line too long", longLine, std::numeric_limits<uintmax_t>::max(),
         "line 2 is longer than 65536 bytes"},
        {"no line feed", noLineFeed, std::numeric_limits<uintmax_t>::max(),
         "line 2 is longer than 65536 bytes"},
        {"past the bound", tooMuch, 10, "the commands go on past 10 bytes"},
        {"a read error", broken, std::numeric_limits<uintmax_t>::max(),
         "the commands cannot be read any further"},
    };
    for (const auto& each : cases) {
        // The cases share the engine, so the frames are counted from where the case before left
        // off.
        const int64_t before = engine.GetClock().FrameCount();
        const Ran ran = Run(each.in, each.mostBytes);
        EXPECT_EQ(ran.exitCode, 1) << each.kind;
        ASSERT_EQ(ran.answers.size(), 2u) << each.kind;
        EXPECT_EQ(ran.answers[0]["ok"], true) << each.kind;
        EXPECT_EQ(ran.answers[1]["ok"], false) << each.kind;
        EXPECT_EQ(ran.answers[1]["error"], each.error) << each.kind;
        EXPECT_EQ(engine.GetClock().FrameCount(), before + 1)
            << each.kind << ": nothing after the fault runs";
    }
}

}  // namespace

// Both commands would run well past frame 5 on their own: 100 ticks for the step and 900 for the
// wait. Each gets an engine of its own, since a quit request would carry over to the next case. A
// run that the game ends is a success, with exit code 0.
TEST(ScriptDriverQuitTest, WhenTheGameAsksToEndTheTickingCommandStopsAndNoFurtherCommandRuns) {
    for (const std::string ticking : {"step 100", "wait 10"}) {
        engine::Engine engine;
        engine.GetLog().SetPrinting(false);
        engine::FrameLoop loop(engine, 90);
        engine::ScriptDriver driver(loop);
        engine.SetFrameEndHook([&engine] {
            if (engine.GetClock().FrameCount() == 5) engine.App().RequestQuit();
        });
        std::istringstream in(ticking + "\nstep 1\n");
        std::ostringstream out;
        EXPECT_EQ(driver.Run(in, out), 0) << ticking;
        const std::string answers = out.str();
        // Each answer is one line, so a single line feed means that the "step 1" after the quit
        // was not answered.
        ASSERT_EQ(std::count(answers.begin(), answers.end(), '\n'), 1) << answers;
        const nlohmann::json answer = nlohmann::json::parse(answers);
        EXPECT_EQ(answer["frame"], 5) << ticking;
        EXPECT_EQ(answer["quit"], true) << ticking;
    }
}
