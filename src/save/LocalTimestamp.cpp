#include "src/save/LocalTimestamp.h"

#include <ctime>

#include "src/core/GameRoot.h"

namespace lumatrek {

namespace {

// Local wall-clock time of `moment` counted as seconds, so that differences follow the local calendar.
long long WallSeconds(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return static_cast<long long>(timegm(&local));
}

long long EpochWallSeconds() {
    return WallSeconds(0);
}

// The offset belongs to the game root: a moved clock lasts as long as the run that moved it.
struct ClockShift {
    int64_t clockOffset = 0;
};

std::time_t Now() {
    return std::time(nullptr) + static_cast<std::time_t>(ClockOffset());
}

}  // namespace

void SetClockOffset(int64_t seconds) {
    GameRoot::Current().Slot<ClockShift>().clockOffset = seconds;
}

int64_t ClockOffset() {
    return GameRoot::Exists() ? GameRoot::Current().Slot<ClockShift>().clockOffset : 0;
}

int32_t NowTimestamp() {
    return static_cast<int32_t>(WallSeconds(Now()) - EpochWallSeconds());
}

LocalDate LocalDateOf(int32_t timestamp) {
    const std::time_t wall = static_cast<std::time_t>(EpochWallSeconds() + timestamp);
    std::tm fields{};
    gmtime_r(&wall, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

LocalDate Today() {
    const std::time_t now = Now();
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool IsNewDay(const LocalDate& stored, const LocalDate& today) {
    if (stored.year < today.year) return true;
    if (stored.month < today.month) return true;
    return stored.day < today.day;
}

bool IsNewDay(int32_t timestamp) {
    return timestamp == 0 || IsNewDay(LocalDateOf(timestamp), Today());
}

}  // namespace lumatrek
