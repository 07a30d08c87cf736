/*
 * Follows dropped files from the window side to the game. A drop made between ticks is held back
 * until the next tick, in which a component takes it from the engine's queue. Files that nobody
 * takes stay queued over later ticks, and taking them empties the queue.
 */
#include "engine/input/FileDrops.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace {

// Takes the dropped files inside the frame tick, as a game screen does.
class DropTaker final : public engine::Component {
public:
    static constexpr std::string_view typeName = "DropTaker";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }
    DropTaker() : Component(engine::FrameHook::Frame) {}

    // Off, the component leaves the queue alone, as if the screen that takes files were closed.
    bool taking = true;
    std::vector<std::filesystem::path> taken;
    std::vector<int64_t> frames;

protected:
    void OnFrame() override {
        if (!taking) return;
        for (std::filesystem::path& file : engine::Engine::Current().Drops().Take()) {
            taken.push_back(std::move(file));
            // Notes the tick in which the file arrived, so that the test can tell the next tick
            // from a later one.
            frames.push_back(engine::Engine::Current().GetClock().FrameCount());
        }
    }
};

TEST(FileDropsTest, ADropReachesTheGameInsideTheNextTickOnceAndWaitsWhileNobodyTakesIt) {
    engine::Engine engine;
    DropTaker& taker = engine.GetScene().Create("Taker").Add<DropTaker>();
    engine.Tick(0.01);
    engine.Drops().Drop("/music/a song.mp3");
    EXPECT_TRUE(engine.Drops().Take().empty()) << "a drop between ticks belongs to the next tick";
    // The count goes up by one with each tick, and OnFrame reads it inside the tick, so this is
    // the number it should see.
    const int64_t next = engine.GetClock().FrameCount() + 1;
    engine.Tick(0.01);
    EXPECT_EQ(taker.taken, std::vector<std::filesystem::path>{"/music/a song.mp3"});
    EXPECT_EQ(taker.frames, std::vector<int64_t>{next});
    engine.Tick(0.01);
    EXPECT_EQ(taker.taken.size(), 1u) << "handed out once";

    // Nobody takes them (the screen that adds songs is closed): they wait, in order.
    taker.taking = false;
    engine.Drops().Drop("/music/one.mp3");
    engine.Tick(0.01);
    // Dropped one tick after the first file, which is still waiting: the new file must join it,
    // not replace it.
    engine.Drops().Drop("/music/two.mp3");
    engine.Tick(0.01);
    EXPECT_TRUE(engine.Drops().HasWaiting());
    taker.taking = true;
    engine.Tick(0.01);
    EXPECT_EQ(taker.taken,
              (std::vector<std::filesystem::path>{"/music/a song.mp3", "/music/one.mp3", "/music/two.mp3"}));
    EXPECT_FALSE(engine.Drops().HasWaiting());
}

}  // namespace
