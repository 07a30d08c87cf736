/*
 * Runs PropertyReader over small JSON texts and checks both the value that comes out and what
 * reaches the log. Each table row pairs a text with a reader function that asks for key "k" with a
 * fixed current value and turns the result into text, so that rows of different types fit one
 * table. A bad value must leave the current one in place and log one error, while an absent key
 * does so silently. A separate test pins down the full wording of two messages.
 */
#include "engine/render/PropertyReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "support/LogCapture.h"

namespace {

// Reads one key of `json` with the reader function under test and says what came out.
struct ReadCase {
    const char* name;
    const char* json;
    // Returns the result as text, which lets floats, colours, lists and enums share one expected
    // column.
    std::function<std::string(const engine::PropertyReader&)> read;
    std::string expected;
    // True when the value must be refused with one error line; false also covers an absent key,
    // where the current value stays without a message.
    bool rejected;
};

// A stream prints six significant digits by default, so 0.3f comes out as "0.3" rather than with
// its float rounding error.
std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Text(const engine::FloatRange& range) {
    return Text(range.min) + ".." + Text(range.max);
}

std::string Text(const glm::vec4& color) {
    return Text(color.r) + "," + Text(color.g) + "," + Text(color.b) + "," + Text(color.a);
}

enum class Pick { A, B, C };
// Must stay in the order of Pick: the position of a name gives the enumerator, so "C" at index 2
// reads as 2.
constexpr std::string_view pickNames[] = {"A", "B", "C"};

// The current value 7 lies within the limits but is the good value of no row, so a kept value can
// be told from one that was read. The other readers pick their current values likewise.
const auto readFloat = [](const engine::PropertyReader& r) { return Text(r.Float("k", 7.0f, 0.0f, 10.0f)); };
const auto readInt = [](const engine::PropertyReader& r) { return std::to_string(r.Int("k", 7, 0, 100)); };
const auto readBool = [](const engine::PropertyReader& r) {
    return std::string(r.Bool("k", true) ? "true" : "false");
};
// The last argument is the lower bound for both ends; no upper bound is passed.
const auto readRange = [](const engine::PropertyReader& r) { return Text(r.Range("k", {1.0f, 2.0f}, 0.0f)); };
const auto readColor = [](const engine::PropertyReader& r) { return Text(r.Color("k", glm::vec4(0.5f))); };
const auto readVec3 = [](const engine::PropertyReader& r) {
    const glm::vec3 v = r.Vec3("k", glm::vec3(9.0f));
    return Text(v.x) + "," + Text(v.y) + "," + Text(v.z);
};
const auto readTexts = [](const engine::PropertyReader& r) {
    std::string joined;
    // The separator follows each entry, so an empty list gives "" and the kept list gives "kept;",
    // which tells an accepted empty list from a refused one.
    for (const std::string& each : r.Texts("k", {"kept"})) joined += each + ";";
    return joined;
};
const auto readChoice = [](const engine::PropertyReader& r) {
    // A kept value prints as "1", the number of Pick::B.
    return std::to_string(static_cast<int>(r.Choice("k", Pick::B, pickNames)));
};

// Some rows fix less obvious rules. A limit itself is accepted, so 10 passes and 10.5 does not.
// 24.0 counts as a whole number. 1e300 does not fit a float, nor 1e12 a 32-bit int. A single
// number fills both ends of a range. Hex 80 is 128, hence alpha 128/255, and a colour list of
// three numbers gets alpha 1. Properties that are not an object behave as if the key were absent,
// without an error.
const ReadCase readCases[] = {
    {"FloatAbsentKeepsCurrent", R"({})", readFloat, "7", false},
    {"FloatInRange", R"({"k": 2.5})", readFloat, "2.5", false},
    {"FloatAtUpperLimit", R"({"k": 10})", readFloat, "10", false},
    {"FloatAboveLimit", R"({"k": 10.5})", readFloat, "7", true},
    {"FloatBelowLimit", R"({"k": -1})", readFloat, "7", true},
    {"FloatAsText", R"({"k": "3"})", readFloat, "7", true},
    {"FloatTooLargeForFloat", R"({"k": 1e300})", readFloat, "7", true},
    {"IntWhole", R"({"k": 24})", readInt, "24", false},
    {"IntWholeWrittenAsDecimal", R"({"k": 24.0})", readInt, "24", false},
    {"IntFraction", R"({"k": 2.5})", readInt, "7", true},
    {"IntOutOfRange", R"({"k": 101})", readInt, "7", true},
    {"IntHuge", R"({"k": 1e12})", readInt, "7", true},
    {"BoolValue", R"({"k": false})", readBool, "false", false},
    {"BoolAsNumber", R"({"k": 0})", readBool, "true", true},
    {"RangeSingleNumber", R"({"k": 3})", readRange, "3..3", false},
    {"RangePair", R"({"k": [0.3, 0.6]})", readRange, "0.3..0.6", false},
    {"RangeReversed", R"({"k": [5, 4]})", readRange, "1..2", true},
    {"RangeBelowLowerBound", R"({"k": [-1, 4]})", readRange, "1..2", true},
    {"RangeThreeNumbers", R"({"k": [1, 2, 3]})", readRange, "1..2", true},
    {"RangeWithText", R"({"k": [1, "2"]})", readRange, "1..2", true},
    {"ColorHex", R"({"k": "#FF000080"})", readColor, Text(glm::vec4(1, 0, 0, 128.0f / 255.0f)), false},
    {"ColorList", R"({"k": [0, 1, 0]})", readColor, "0,1,0,1", false},
    {"ColorBadHex", R"({"k": "#GG0000"})", readColor, "0.5,0.5,0.5,0.5", true},
    {"ColorShortList", R"({"k": [1, 1]})", readColor, "0.5,0.5,0.5,0.5", true},
    {"ColorListWithText", R"({"k": [1, "x", 1]})", readColor, "0.5,0.5,0.5,0.5", true},
    {"Vec3Value", R"({"k": [1, 2, 3]})", readVec3, "1,2,3", false},
    {"Vec3Short", R"({"k": [1, 2]})", readVec3, "9,9,9", true},
    {"TextsList", R"({"k": ["Block", "Player"]})", readTexts, "Block;Player;", false},
    {"TextsEmptyList", R"({"k": []})", readTexts, "", false},
    {"TextsWithNumber", R"({"k": ["Block", 3]})", readTexts, "kept;", true},
    {"TextsNotAList", R"({"k": "Block"})", readTexts, "kept;", true},
    {"ChoiceKnown", R"({"k": "C"})", readChoice, "2", false},
    {"ChoiceUnknown", R"({"k": "D"})", readChoice, "1", true},
    {"ChoiceWrongCase", R"({"k": "a"})", readChoice, "1", true},
    {"PropertiesNotAnObject", R"([1, 2])", readFloat, "7", false},
};

class PropertyReaderTest : public ::testing::TestWithParam<ReadCase> {
protected:
    engine::Log log;
    // Declared after the log because it is built from it; members are also destroyed in reverse,
    // so the capture goes first.
    testsupport::LogCapture capture{log};
};

TEST_P(PropertyReaderTest, ReadsGoodValuesAndKeepsTheCurrentOneForBadOnesWithOneLine) {
    const ReadCase& c = GetParam();
    const nlohmann::json json = nlohmann::json::parse(c.json);
    const engine::PropertyReader reader(json, "the thing", log);
    EXPECT_EQ(c.read(reader), c.expected);
    // An assertion rather than an expectation, since the check below indexes the first error.
    ASSERT_EQ(capture.errors.size(), c.rejected ? 1u : 0u);
    if (c.rejected) {
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix. The rest of the message differs by type and is left open.
        EXPECT_EQ(capture.errors[0].rfind("the thing: \"k\" must be ", 0), 0u) << capture.errors[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PropertyReaderTest, ::testing::ValuesIn(readCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(PropertyReaderMessageTest, NamesTheLimitsAndTheChoices) {
    engine::Log log;
    testsupport::LogCapture capture{log};
    // 200 exceeds the limit of 180 and "Star" is not in pickNames, so each read below logs one
    // line, in the order of the calls.
    const nlohmann::json json = {{"angle", 200}, {"shape", "Star"}};
    const engine::PropertyReader reader(json, "the thing", log);
    (void)reader.Float("angle", 25.0f, 0.0f, 180.0f);
    (void)reader.Choice("shape", Pick::A, pickNames);
    ASSERT_EQ(capture.errors.size(), 2u);
    EXPECT_EQ(capture.errors[0],
              "the thing: \"angle\" must be a number from 0 to 180; the value before is kept");
    EXPECT_EQ(capture.errors[1],
              "the thing: \"shape\" must be one of \"A\", \"B\", \"C\"; the value before is kept");
}

}  // namespace
