// Sign-in timestamps in local time and the day test.
#include "src/save/LocalTimestamp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using lumatrek::LocalDate;

// A day is new as soon as one part of today, be it year, month or day, is greater than the same
// stored part. So 20 April against a stored 10 May is new because 20 is greater than 10, while 10
// April against 20 May is not.
TEST(LocalTimestampTest, TheDayTestComparesYearMonthAndDayEachOnItsOwn) {
    struct Case {
        LocalDate stored;
        LocalDate today;
        bool newDay;
    };
    const Case cases[] = {
        {{2025, 12, 31}, {2026, 1, 1}, true},  {{2026, 3, 14}, {2026, 3, 14}, false},
        {{2026, 5, 10}, {2026, 4, 20}, true},  {{2026, 5, 20}, {2026, 4, 10}, false},
        {{2026, 3, 15}, {2026, 3, 14}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lumatrek::IsNewDay(c.stored, c.today), c.newDay)
            << c.stored.year << "-" << c.stored.month << "-" << c.stored.day;
    }
}

TEST(LocalTimestampTest, NowIsTodayAndZeroIsAlwaysANewDay) {
    // Zero is what a default record holds as its signTimestamp, so it has to count as a new day
    // for the first claim to be open.
    EXPECT_TRUE(lumatrek::IsNewDay(0));
    EXPECT_FALSE(lumatrek::IsNewDay(lumatrek::NowTimestamp()));
    const LocalDate today = lumatrek::Today();
    const LocalDate now = lumatrek::LocalDateOf(lumatrek::NowTimestamp());
    EXPECT_EQ(now.year, today.year);
    EXPECT_EQ(now.month, today.month);
    EXPECT_EQ(now.day, today.day);
}

TEST(LocalTimestampTest, TimestampsCountLocalWallClockTime) {
    const char* saved = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer from getenv; saved is
    // afterwards only compared with null.
    const std::string previous = saved != nullptr ? saved : "";
    ::setenv("TZ", "CST-8", 1);  // eight hours east of UTC, no daylight saving
    ::tzset();
    const std::time_t utcNow = std::time(nullptr);
    // An eight-hour zone offset in the stamp would put it 28800 seconds away, far outside the two
    // allowed.
    EXPECT_NEAR(lumatrek::NowTimestamp(), static_cast<double>(utcNow), 2.0);
    // 2025-12-31 16:01 UTC is already 2026-01-01 00:01 there.
    const int32_t justAfterMidnight = 1767196860;
    const LocalDate date = lumatrek::LocalDateOf(justAfterMidnight);
    EXPECT_EQ(date.year, 2026);
    EXPECT_EQ(date.month, 1);
    EXPECT_EQ(date.day, 1);
    // Two minutes earlier it is 23:59 on 31 December.
    EXPECT_EQ(lumatrek::LocalDateOf(justAfterMidnight - 120).day, 31);
    if (saved != nullptr) {
        ::setenv("TZ", previous.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

}  // namespace
