/*
 * Checks that a result holds either a value or an error, reads as true or false accordingly, and
 * can hand over a move-only value.
 */
#include "engine/Result.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both returns convert implicitly to the result type.
engine::Result<int> Half(int value) {
    if (value % 2 != 0) return engine::Failure("odd: " + std::to_string(value));
    return value / 2;
}

TEST(ResultTest, CarriesTheValueOrTheErrorText) {
    const engine::Result<int> good = Half(8);
    ASSERT_TRUE(good);
    EXPECT_EQ(good.Value(), 4);
    EXPECT_EQ(good.Error(), "");
    const engine::Result<int> bad = Half(3);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.Error(), "odd: 3");
    EXPECT_EQ(bad.ValueOr(-1), -1);
}

TEST(ResultTest, AnEmptyErrorTextStillReadsAsAFailure) {
    const engine::Result<void> failed = engine::Failure("");
    EXPECT_FALSE(failed);
    // A failure made without text must still report some.
    EXPECT_FALSE(failed.Error().empty());
    EXPECT_TRUE(engine::Result<void>::Success());
}

TEST(ResultTest, MovesAValueThatCannotBeCopied) {
    engine::Result<std::unique_ptr<int>> made = std::make_unique<int>(7);
    // Value() on an rvalue gives up the pointer itself, since a unique_ptr cannot be copied.
    const std::unique_ptr<int> taken = std::move(made).Value();
    EXPECT_EQ(*taken, 7);
}

}  // namespace
