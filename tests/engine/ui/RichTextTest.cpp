#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using engine::TextRun;

constexpr glm::vec4 white{1.0f};
constexpr glm::vec4 red{1.0f, 0.0f, 0x42 / 255.0f, 1.0f};
constexpr glm::vec4 green{0.0f, 1.0f, 0.0f, 128.0f / 255.0f};

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", white}}},
        {"<color='#FF0042'>失误</color>", {{"失误", red}}},
        {"连击 <color=#FF0042>失误</color>!", {{"连击 ", white}, {"失误", red}, {"!", white}}},
        {"<color=\"#FF0042\">a<color=#00FF0080>b</color>c</color>d",
         {{"a", red}, {"b", green}, {"c", red}, {"d", white}}},
        {"<color=#FF0042></color>", {}},
        {"a < b </color> <color=nope>x", {{"a < b </color> <color=nope>x", white}}},
        {"<color=#FF0042>left open", {{"left open", red}}},
        {"<b>bold</b>", {{"<b>bold</b>", white}}},
    };
    for (const Case& each : cases) EXPECT_EQ(engine::ParseRichText(each.text, white), each.runs) << each.text;
}

}  // namespace
