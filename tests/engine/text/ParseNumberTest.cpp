/*
 * Checks that text becomes a number only if all of it is a finite number within the given bounds,
 * which themselves belong to the range.
 */
#include "engine/text/ParseNumber.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ParseNumberTest, RangedNumbersRefuseWhatIsNotFiniteOrOutside) {
    // An empty value means refusal; a trailing unit or a leading space is enough for one.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0", 0.0},       {"86400", 86400.0}, {"2.5", 2.5}, {"1e2", 100.0}, {"-0.5", {}},
        {"86400.01", {}}, {"inf", {}},        {"-inf", {}}, {"nan", {}},    {"1e300", {}},
        {"1e400", {}},    {"", {}},           {"5s", {}},   {" 5", {}},     {"infinity", {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(engine::ParseNumberInRange<double>(each.text, 0.0, 86400.0), each.value) << each.text;
    }
    EXPECT_EQ(engine::ParseNumberInRange<int>("1000", 1, 1000), 1000);
    EXPECT_EQ(engine::ParseNumberInRange<int>("0", 1, 1000), std::nullopt);
    // Too large for a 32-bit int, so it must be refused and not wrapped into the range.
    EXPECT_EQ(engine::ParseNumberInRange<int>("99999999999", 1, 1000), std::nullopt);
}

}  // namespace
