// The skin shop and the daily sign-in in the built game, through the driver and real taps: buying with
// exactly enough gold and failing with one less, equipping, the preview model, unlocking by a watched advert
// and not by one closed early; the sign-in's first-day gold, nothing more that day, the next local day's
// gold, and the advert's double.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testsupport::AnswersOf;
using testsupport::ExpectFinished;
using testsupport::GameRun;
using testsupport::RunGame;

// The signed-in store account lets the loading screen run through to a new player's first song; the
// menu's top bar and the panels under test are opened over it, as coming back from a result would.
const std::string ShopOptions = "--set store.presetAccount=true";
const std::string ShopStart =
    "until tablesReady=true 10\nstep 2\nuntil panels.LoadingPanel=false 60\nuntil panels.GamePanel=true 60\n";

const std::string Rows = "Game/UIRoot/SecondLayer/ShopPanel/ListBg/ShopList/Content/";
const std::string Dialog = "Game/UIRoot/SecondLayer/SignPanel/Dialog/";

// The shop's rows start with skins 1 (free), 2 (gold) and 3 (advert), in rows 0, 1 and 2.
std::string ClickRow(int row, const std::string& button = "") {
    return "click " + Rows + "ShopItem" + std::to_string(row) + (button.empty() ? "" : "/" + button) + "\n";
}

// The answers of one command, in order ("shop open" and "sign open" answer with their report too).
// The offer of skin `id` in a "shop" answer.
std::string OfferOf(const nlohmann::json& shop, int id) {
    for (const nlohmann::json& row : shop["rows"])
        if (row["id"] == id) return row["offer"];
    return "missing";
}

// Every command succeeded; otherwise the failed answer is shown.
TEST(ShopAndSignTest, BuyingASkinNeedsABalanceOfAtLeastItsPrice) {
    struct Case {
        int gold;
        bool bought;
    };
    for (const Case c : {Case{300, true}, Case{299, false}}) {
        SCOPED_TRACE(c.gold);
        const GameRun run = RunGame(ShopStart + "gold " + std::to_string(c.gold) + "\nshop open\nstep 5\n" +
                                        ClickRow(1, "GoldBtn") + "step 5\nshop\nstate\n",
                                    ShopOptions);
        ASSERT_NO_FATAL_FAILURE(ExpectFinished(run));
        const nlohmann::json state = AnswersOf(run, "state").back();
        const nlohmann::json shop = AnswersOf(run, "shop").back()["shop"];
        EXPECT_EQ(state["panels"]["LackPanel"], !c.bought);
        EXPECT_EQ(state["save"]["totalGold"], c.bought ? 0 : c.gold);
        EXPECT_EQ(state["save"]["playerList"], c.bought ? nlohmann::json({1, 2}) : nlohmann::json({1}));
        EXPECT_EQ(state["save"]["playerId"], c.bought ? 2 : 1);
        EXPECT_EQ(OfferOf(shop, 2), c.bought ? "equipped" : "gold");
    }
}

TEST(ShopAndSignTest, EquippingAndPreviewingSkins) {
    const GameRun run =
        RunGame(ShopStart + "gold 300\nshop open\nstep 5\nshop\n" + ClickRow(1, "GoldBtn") + "step 2\n" +
                    ClickRow(0, "EquipBtn") + "step 2\nshop\n" + ClickRow(2) + "step 2\nshop\nsave\n",
                ShopOptions);
    ASSERT_NO_FATAL_FAILURE(ExpectFinished(run));
    const std::vector<nlohmann::json> shops = AnswersOf(run, "shop");
    ASSERT_EQ(shops.size(), 4u);
    const nlohmann::json& opened = shops[1]["shop"];
    EXPECT_EQ(opened["open"], true);
    EXPECT_EQ(opened["SelectID"], 1) << "opening selects the equipped skin";
    EXPECT_EQ(opened["displayCamera"], true);
    EXPECT_EQ(opened["preview"], nlohmann::json({"Player1"}));

    const nlohmann::json& equipped = shops[2]["shop"];
    EXPECT_EQ(OfferOf(equipped, 1), "equipped");
    EXPECT_EQ(OfferOf(equipped, 2), "equip") << "the bought skin stays owned";
    EXPECT_EQ(equipped["preview"], nlohmann::json({"Player1"}));

    const nlohmann::json& previewed = shops[3]["shop"];
    EXPECT_EQ(previewed["SelectID"], 3);
    EXPECT_EQ(previewed["preview"], nlohmann::json({"Player3"})) << "only the selected skin's model shows";
    EXPECT_EQ(OfferOf(previewed, 3), "ad") << "previewing unlocks nothing";
    const nlohmann::json save = AnswersOf(run, "save").back()["save"];
    EXPECT_EQ(save["playerId"], 1);
    EXPECT_EQ(save["playerList"], nlohmann::json({1, 2}));
}

TEST(ShopAndSignTest, AnAdvertUnlocksASkinOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* outcome;
        bool unlocked;
    };
    for (const Case c : {Case{"reward", true}, Case{"closeEarly", false}}) {
        SCOPED_TRACE(c.outcome);
        const GameRun run = RunGame(ShopStart + "ads outcome=" + c.outcome + "\nshop open\nstep 5\n" +
                                        ClickRow(2, "ADEquipBtn") + "wait 8\nshop\nsave\n",
                                    ShopOptions);
        ASSERT_NO_FATAL_FAILURE(ExpectFinished(run));
        const nlohmann::json save = AnswersOf(run, "save").back()["save"];
        EXPECT_EQ(save["playerList"], c.unlocked ? nlohmann::json({1, 3}) : nlohmann::json({1}));
        EXPECT_EQ(save["playerId"], c.unlocked ? 3 : 1);
        const nlohmann::json shop = AnswersOf(run, "shop").back()["shop"];
        EXPECT_EQ(OfferOf(shop, 3), c.unlocked ? "equipped" : "ad");
        EXPECT_EQ(shop["preview"], c.unlocked ? nlohmann::json({"Player3"}) : nlohmann::json({"Player1"}));
    }
}

// The shop opened over a result replaces it, so that the result's card does not cover the preview model;
// going back from the shop leads home to the song list, not to the old result.
TEST(ShopAndSignTest, TheShopOpenedFromAResultReplacesItAndBackLeadsHome) {
    const GameRun run =
        RunGame(ShopStart +
                    "autoplay on\ngame start\nstep 90\ngame end\nuntil panels.CelebratePanel=true "
                    "60\nshop open\nstep 20\nstate\nshop\nkey Escape\nstep 30\nstate\n",
                ShopOptions);
    ASSERT_NO_FATAL_FAILURE(ExpectFinished(run));
    const std::vector<nlohmann::json> states = AnswersOf(run, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["panels"]["ShopPanel"], true);
    EXPECT_EQ(states[0]["panels"]["CelebratePanel"], false) << "no result card over the preview";
    const nlohmann::json shop = AnswersOf(run, "shop").back()["shop"];
    EXPECT_EQ(shop["displayCamera"], true);
    EXPECT_EQ(shop["preview"], nlohmann::json({"Player1"}));
    EXPECT_EQ(states[1]["panels"]["ShopPanel"], false);
    EXPECT_EQ(states[1]["panels"]["CelebratePanel"], false);
    EXPECT_EQ(states[1]["panels"]["SongPanel"], true);
    EXPECT_EQ(states[1]["panels"]["CommonPanel"], true);
}

// Pixels of the rectangle (fractions of the picture) whose hue is `colour`'s, lit or shaded.
int Matching(const std::filesystem::path& file, const glm::vec3& colour, glm::vec2 min, glm::vec2 max) {
    const engine::Result<engine::PixelImage> read = engine::ReadPng(file);
    EXPECT_TRUE(read) << read.Error();
    if (!read) return 0;
    const engine::PixelImage& image = read.Value();
    int count = 0;
    for (int y = static_cast<int>(min.y * static_cast<float>(image.height));
         y < static_cast<int>(max.y * static_cast<float>(image.height)); ++y) {
        for (int x = static_cast<int>(min.x * static_cast<float>(image.width));
             x < static_cast<int>(max.x * static_cast<float>(image.width)); ++x) {
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
            const glm::vec3 pixel =
                glm::vec3(image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]) / 255.0f;
            const float length = glm::length(pixel);
            if (length < 0.25f * glm::length(colour)) continue;
            if (glm::dot(pixel, colour) / (length * glm::length(colour)) > 0.985f) ++count;
        }
    }
    return count;
}

// Drawn off screen: the selected skin's model shows between the top bar and the list card, over whatever is
// behind the shop. Skin 3 is a magenta ring; the first skin, shown on opening, has none of its colour.
TEST(ShopAndSignTest, TheSelectedSkinsModelIsDrawnAboveTheList) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path before = folder.Path() / "before.png";
    const std::filesystem::path after = folder.Path() / "after.png";
    const GameRun run = RunGame(ShopStart + "shop open\nstep 10\nscreenshot " + before.string() + "\n" +
                                    ClickRow(2) + "step 10\nscreenshot " + after.string() + "\n",
                                ShopOptions + " --render --screen 540x960");
    ASSERT_NO_FATAL_FAILURE(ExpectFinished(run));
    const glm::vec3 ring = glm::vec3(0xFF, 0x3D, 0xF2) / 255.0f;
    // Between the top bar (60 + 140 of 1920 units) and the list card (the upper half of the screen).
    const glm::vec2 stageMin{0.2f, 0.11f};
    const glm::vec2 stageMax{0.8f, 0.49f};
    const int gained = Matching(after, ring, stageMin, stageMax) - Matching(before, ring, stageMin, stageMax);
    // The ring is about a quarter of the screen's height across at this size.
    EXPECT_GT(gained, 2000) << "the ring's colour appears where the preview stands";
}

// Day one pays 30 and closes the dialog once the gold has flown; the same day offers nothing and its tiles
// claim nothing; the next local day pays 50, and the one after pays 70 twice over through the advert.
TEST(ShopAndSignTest, TheDailySignInPaysOncePerLocalDay) {
    const std::string claim = "click " + Dialog + "ClaimBtn\nwait 3\n";
    const GameRun run =
        RunGame(ShopStart + "sign open\nstep 40\nsign\n" + claim + "state\nsign open\nstep 40\nsign\nclick " +
                    Dialog + "SignTrans/Day2\n" + "click " + Dialog + "SignTrans/Day1\nwait 3\nstate\n" +
                    "clock +1\nsign open\nstep 40\nsign\n" + claim + "state\n" +
                    "clock +1\nads outcome=reward\nsign open\nstep 40\nclick " + Dialog +
                    "ADBtn\nwait 10\nstate\nsign\n",
                ShopOptions);
    ASSERT_NO_FATAL_FAILURE(ExpectFinished(run));
    // Each "sign open" answers too: the reports asked for after the dialog settled are the odd ones.
    const std::vector<nlohmann::json> signs = AnswersOf(run, "sign");
    const std::vector<nlohmann::json> states = AnswersOf(run, "state");
    ASSERT_EQ(signs.size(), 8u);
    ASSERT_EQ(states.size(), 4u);
    const auto report = [&signs](size_t i) { return signs[2 * i + 1]["sign"]; };

    EXPECT_EQ(report(0)["ClaimBtn"], true);
    EXPECT_EQ(report(0)["ADBtn"], true);
    EXPECT_EQ(states[0]["save"]["totalGold"], 30);
    EXPECT_EQ(states[0]["save"]["signDay"], 1);
    EXPECT_EQ(states[0]["panels"]["SignPanel"], false) << "the dialog closes once the gold is in";

    EXPECT_EQ(report(1)["ClaimBtn"], false);
    EXPECT_EQ(report(1)["ADBtn"], false);
    EXPECT_EQ(report(1)["masked"][0], true);
    EXPECT_EQ(states[1]["save"]["totalGold"], 30) << "nothing more on the same day";
    EXPECT_EQ(states[1]["save"]["signDay"], 1);

    EXPECT_EQ(report(2)["ClaimBtn"], true);
    EXPECT_EQ(states[2]["save"]["totalGold"], 80);
    EXPECT_EQ(states[2]["save"]["signDay"], 2);

    EXPECT_EQ(states[3]["save"]["totalGold"], 80 + 2 * 70);
    EXPECT_EQ(states[3]["save"]["signDay"], 3);
    EXPECT_EQ(report(3)["masked"], nlohmann::json({true, true, true, false, false, false, false}));
}

TEST(ShopAndSignTest, TheClockCommandRefusesWhatItCannotApply) {
    for (const char* bad :
         {"clock tomorrow\n", "clock +\n", "clock at 2026-13-01 10:00\n", "clock at 2026-05-01\n"}) {
        const GameRun run = RunGame(bad);
        EXPECT_EQ(run.exitCode, 1) << bad;
        ASSERT_EQ(run.answers.size(), 1u) << bad;
        EXPECT_EQ(run.answers[0]["ok"], false) << bad;
    }
    const GameRun moved = RunGame("clock at 2026-05-10 23:59\nclock +1\nclock reset\n");
    ASSERT_NO_FATAL_FAILURE(ExpectFinished(moved));
    ASSERT_EQ(moved.answers.size(), 3u);
    EXPECT_EQ(moved.answers[0]["clock"]["local"].get<std::string>().substr(0, 16), "2026-05-10 23:59");
    EXPECT_EQ(moved.answers[1]["clock"]["local"].get<std::string>().substr(0, 10), "2026-05-11");
    EXPECT_EQ(moved.answers[2]["clock"]["offsetSeconds"], 0);
}

}  // namespace
