// Times of the daily sign-in, counted in seconds of the local clock from 1970-01-01 00:00 read as local
// time, and the check whether the local calendar day has changed since such a time.
#pragma once

#include <cstdint>

namespace lumatrek {

struct LocalDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // day of the month, 1 to 31
};

// Shifts every later reading of now by `seconds`, so that automation can move the local calendar.
void SetClockOffset(int64_t seconds);
[[nodiscard]] int64_t ClockOffset();
// Now as a timestamp, truncated to 32 bits.
[[nodiscard]] int32_t NowTimestamp();
// The local date a timestamp stands for.
[[nodiscard]] LocalDate LocalDateOf(int32_t timestamp);
[[nodiscard]] LocalDate Today();
// Year, then month, then day of the month, each compared on its own: the first that is smaller decides.
[[nodiscard]] bool IsNewDay(const LocalDate& stored, const LocalDate& today);
// An unset timestamp (0) counts as a new day, so a first claim is always allowed.
[[nodiscard]] bool IsNewDay(int32_t timestamp);

}  // namespace lumatrek
