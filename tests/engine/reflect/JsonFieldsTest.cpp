/*
 * Reads JSON into a plain struct through its table of named fields and checks where a number stops
 * fitting its member. One test gives values just or far outside each type and expects an error
 * naming the member, the other gives values at or near the limits and expects them back. Both go
 * through FromJson, whose result holds either the struct or the error text.
 */
#include "engine/reflect/JsonFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

namespace {

// The underlying int8_t sets the limit for this field: 127 is the largest value it holds, so 128
// is the first to be refused.
enum class Mode : int8_t { Off = 0, On = 1 };

struct Numbers {
    int32_t count = 7;
    uint8_t level = 1;
    int64_t total = 0;
    float speed = 1.0f;
    Mode mode = Mode::Off;

    // FromJson finds the members through this table, so a member added above also needs an entry
    // here.
    static constexpr auto fields =
        std::make_tuple(engine::Field("count", &Numbers::count), engine::Field("level", &Numbers::level),
                        engine::Field("total", &Numbers::total), engine::Field("speed", &Numbers::speed),
                        engine::Field("mode", &Numbers::mode));
};

// Stored numbers the field cannot hold are reported, never converted: a value past the range of the
// field used to be cast anyway, which is undefined behaviour and gave garbage balances.
TEST(JsonFieldsTest, NumbersOutsideTheFieldsRangeAreReported) {
    // Integers just past the limit, such as INT32_MAX + 1, stand beside numbers written as
    // floating point and one too long for 64 bits, because the parser stores these differently.
    const struct {
        const char* text;
        const char* member;
    } cases[] = {
        {R"({"count": 2147483648})", "count"},
        {R"({"count": -2147483649})", "count"},
        {R"({"count": 22222222222222222222221})", "count"},
        {R"({"count": 2.5e9})", "count"},
        {R"({"count": -1e300})", "count"},
        {R"({"level": 256})", "level"},
        {R"({"level": -1})", "level"},
        {R"({"total": 18446744073709551615})", "total"},
        {R"({"total": 9.3e18})", "total"},
        {R"({"speed": 1e39})", "speed"},
        {R"({"speed": -1e300})", "speed"},
        {R"({"mode": 128})", "mode"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(engine::FromJson<Numbers>(nlohmann::ordered_json::parse(each.text)).Error(),
                  std::string(each.member) + " is out of range");
    }
}

TEST(JsonFieldsTest, NumbersAtTheEdgesOfTheRangeAreRead) {
    const engine::Result<Numbers> read = engine::FromJson<Numbers>(nlohmann::ordered_json::parse(
        R"({"count": -2147483648, "level": 255, "total": -9223372036854775807, "speed": 3.4e38, "mode": 1})"));
    // Stops here on failure, since the value below exists only in a successful result.
    ASSERT_TRUE(read) << read.Error();
    const Numbers& numbers = read.Value();
    EXPECT_EQ(numbers.count, INT32_MIN);
    EXPECT_EQ(numbers.level, 255);
    EXPECT_EQ(numbers.total, -INT64_MAX);
    EXPECT_FLOAT_EQ(numbers.speed, 3.4e38f);
    EXPECT_EQ(numbers.mode, Mode::On);

    // A fraction is truncated as before, as long as the result fits.
    const engine::Result<Numbers> truncated =
        engine::FromJson<Numbers>(nlohmann::ordered_json::parse(R"({"count": 2147483647.9, "speed": 7})"));
    ASSERT_TRUE(truncated) << truncated.Error();
    // 2147483647.9 exceeds INT32_MAX until its fraction is dropped, so the limit applies to the
    // truncated number.
    EXPECT_EQ(truncated.Value().count, INT32_MAX);
    EXPECT_FLOAT_EQ(truncated.Value().speed, 7.0f);
}

}  // namespace
