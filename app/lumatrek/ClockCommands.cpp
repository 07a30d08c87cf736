// Driver command "clock": moves the game's local clock so that scenarios can reach another calendar day.
// "clock" shows it, "clock +DAYS" / "clock -DAYS" move it by whole days, "clock at YYYY-MM-DD HH:MM[:SS]"
// sets the local time, "clock reset" goes back to the real time. Answers with the local time now and the
// offset in seconds.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "engine/driver/ScriptDriver.h"
#include "src/save/LocalTimestamp.h"

namespace lumatrek {

namespace {

using Answer = engine::ScriptDriver::Answer;

constexpr const char* usage = "usage: clock [+DAYS | -DAYS | at YYYY-MM-DD HH:MM[:SS] | reset]";
constexpr int64_t secondsPerDay = 24 * 60 * 60;

engine::Result<int64_t> ParseDays(const std::string& text) {
    const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* last = text.data() + text.size();
    int64_t days = 0;
    const auto [end, error] = std::from_chars(first, last, days);
    // Far beyond any calendar a 32-bit timestamp can hold.
    if (error != std::errc() || end != last || first == last || days > 100000 || days < -100000)
        return engine::Failure(usage);
    return days;
}

// The offset that makes the local time now read `date` `time`.
engine::Result<int64_t> OffsetTo(const std::string& date, const std::string& time) {
    std::tm local{};
    int seconds = 0;
    char rest = 0;
    const int dateFields =
        std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &local.tm_year, &local.tm_mon, &local.tm_mday, &rest);
    const int timeFields =
        std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &local.tm_hour, &local.tm_min, &seconds, &rest);
    if (dateFields != 3 || (timeFields != 2 && timeFields != 3) || local.tm_year < 1971 ||
        local.tm_year > 2037 || local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 ||
        local.tm_mday > 31 || local.tm_hour > 23 || local.tm_min > 59 || seconds > 59 || local.tm_hour < 0 ||
        local.tm_min < 0 || seconds < 0)
        return engine::Failure(usage);
    local.tm_sec = seconds;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    const std::time_t target = std::mktime(&local);
    if (target == static_cast<std::time_t>(-1)) return engine::Failure(usage);
    return static_cast<int64_t>(target) - static_cast<int64_t>(std::time(nullptr));
}

nlohmann::json Describe() {
    const std::time_t now = std::time(nullptr) + static_cast<std::time_t>(ClockOffset());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return nlohmann::json{{"clock", {{"local", text}, {"offsetSeconds", ClockOffset()}}}};
}

void RegisterClockCommands(engine::ScriptDriver& driver, engine::Engine&) {
    driver.Register("clock", [](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.empty()) return Describe();
        if (arguments.size() == 1 && arguments[0] == "reset") {
            SetClockOffset(0);
        } else if (arguments.size() == 3 && arguments[0] == "at") {
            const engine::Result<int64_t> offset = OffsetTo(arguments[1], arguments[2]);
            if (!offset) return engine::Failure(offset.Error());
            SetClockOffset(offset.Value());
        } else if (arguments.size() == 1 &&
                   (arguments[0].starts_with('+') || arguments[0].starts_with('-'))) {
            const engine::Result<int64_t> days = ParseDays(arguments[0]);
            if (!days) return engine::Failure(days.Error());
            SetClockOffset(ClockOffset() + days.Value() * secondsPerDay);
        } else {
            return engine::Failure(usage);
        }
        return Describe();
    });
}

const bool registered = AddDriverExtension(&RegisterClockCommands);

}  // namespace

}  // namespace lumatrek
