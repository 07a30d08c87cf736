// Driver command "until FIELD OP VALUE [TIMEOUT]": runs frame ticks until a field of the run's state
// holds, e.g. "until GameState=GameEnd 400" or "until panels.GamePanel=true". FIELD is a dotted path into
// the answer of "state"; OP is one of = != < <= > >=; numbers compare as numbers, texts and switches only
// with = and !=. TIMEOUT (seconds, default 600) counts real frame time, so the command also ends while
// game time stands still (time scale 0); running out fails the command.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lumatrek/DriverExtension.h"
#include "app/lumatrek/RunState.h"
#include "engine/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/text/ParseNumber.h"

namespace lumatrek {

namespace {

constexpr double defaultTimeout = 600.0;

enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// One parsed condition. "panels.GamePanel=true" gives the path {panels, GamePanel}, Op::Equal and
// the value "true"; field keeps the dotted name and text the whole argument, both for messages.
// ParseCondition leaves at least one part in path, which Field relies on when it takes the front.
struct Condition {
    std::vector<std::string> path;
    Op op = Op::Equal;
    std::string value;
    std::string field;
    std::string text;
};

// Two-character operators first, so "<=" is not read as "<".
constexpr std::array<std::pair<std::string_view, Op>, 6> operators{{{"!=", Op::NotEqual},
                                                                    {"<=", Op::LessEqual},
                                                                    {">=", Op::GreaterEqual},
                                                                    {"=", Op::Equal},
                                                                    {"<", Op::Less},
                                                                    {">", Op::Greater}}};

using Answer = engine::ScriptDriver::Answer;

engine::Failure NotACondition(const std::string& text) {
    return engine::Failure("the condition " + text + " is not FIELD OP VALUE (OP one of = != < <= > >=)");
}

// Cuts the text at its first operator character, then splits the left side at its dots. The value
// stays text, because its type is known only once Holds has read the field.
engine::Result<Condition> ParseCondition(const std::string& text) {
    const size_t at = text.find_first_of("=!<>");
    if (at == std::string::npos || at == 0) return NotACondition(text);
    Condition condition;
    condition.text = text;
    const std::string_view rest = std::string_view(text).substr(at);
    bool found = false;
    // For "GameState<=3" the cut is at 9 and the rest is "<=3", so "<=" matches and "3" is left as
    // the value. Later operator characters belong to the value: "a==b" compares a with "=b".
    for (const auto& [symbol, op] : operators) {
        if (!rest.starts_with(symbol)) continue;
        condition.op = op;
        condition.value = std::string(rest.substr(symbol.size()));
        found = true;
        break;
    }
    // A lone "!" gets this far without matching any operator.
    if (!found || condition.value.empty()) return NotACondition(text);
    const std::string field = text.substr(0, at);
    condition.field = field;
    size_t start = 0;
    // The bound includes field.size() so that a trailing dot is caught: for "a." start becomes 2,
    // the part is empty and the condition is refused. With "<" the loop would end there and accept
    // it.
    while (start <= field.size()) {
        const size_t dot = field.find('.', start);
        const std::string part =
            field.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty()) return engine::Failure("the field " + field + " has an empty part");
        condition.path.push_back(part);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return condition;
}

// The field's value now; only its top-level part of the state is made.
engine::Result<nlohmann::json> Field(const Condition& condition) {
    const std::string& name = condition.path.front();
    std::optional<nlohmann::json> value = RunStateField(name);
    if (!value) return engine::Failure("the state has no field " + name);
    for (size_t i = 1; i < condition.path.size(); ++i) {
        const std::string& part = condition.path[i];
        if (!value->is_object() || !value->contains(part))
            return engine::Failure("the state has no field " + condition.field);
        // The part is copied out first, since it lives inside the value that this assignment
        // replaces.
        value = nlohmann::json((*value)[part]);
    }
    return *std::move(value);
}

template <class T>
bool Compare(const T& a, Op op, const T& b) {
    switch (op) {
        case Op::Equal:
            return a == b;
        case Op::NotEqual:
            return a != b;
        case Op::Less:
            return a < b;
        case Op::LessEqual:
            return a <= b;
        case Op::Greater:
            return a > b;
        case Op::GreaterEqual:
            return a >= b;
    }
    return false;
}

// The type the field has now decides how the value is read. A missing field or a value of the
// wrong type is a failure, not false, so a mistaken condition ends the command at once instead of
// running until the timeout.
engine::Result<bool> Holds(const Condition& condition) {
    const engine::Result<nlohmann::json> read = Field(condition);
    if (!read) return engine::Failure(read.Error());
    const nlohmann::json& field = read.Value();
    if (field.is_number()) {
        const std::optional<double> wanted = engine::ParseNumber<double>(condition.value);
        if (!wanted || !std::isfinite(*wanted))
            return engine::Failure("the field of " + condition.text + " is a number, " + condition.value +
                                   " is not");
        // Integers are compared as doubles too, so whole and fractional numbers can be mixed.
        return Compare(field.get<double>(), condition.op, *wanted);
    }
    // Tested before the remaining types, so ordering operators are refused for everything that is
    // not a number.
    const bool ordering = condition.op != Op::Equal && condition.op != Op::NotEqual;
    if (ordering) return engine::Failure("the field of " + condition.text + " only compares with = or !=");
    if (field.is_boolean()) {
        if (condition.value != "true" && condition.value != "false")
            return engine::Failure("the field of " + condition.text + " is true or false, not " +
                                   condition.value);
        return Compare(field.get<bool>(), condition.op, condition.value == "true");
    }
    if (field.is_string()) return Compare(field.get<std::string>(), condition.op, condition.value);
    return engine::Failure("the field of " + condition.text + " is not a number, a switch or a text");
}

void RegisterUntilCommand(engine::ScriptDriver& driver, engine::Engine& engine) {
    // The command keeps references to the driver and the engine, so both must still exist whenever
    // it runs.
    driver.Register("until", [&driver, &engine](const std::vector<std::string>& arguments) -> Answer {
        if (arguments.empty() || arguments.size() > 2)
            return engine::Failure("usage: until FIELD OP VALUE [TIMEOUT]");
        const engine::Result<Condition> parsed = ParseCondition(arguments[0]);
        if (!parsed) return engine::Failure(parsed.Error());
        const Condition& condition = parsed.Value();
        const engine::Result<double> timeout =
            arguments.size() == 2 ? engine::ParseSecondsArgument(arguments[1], "the timeout of until")
                                  : engine::Result<double>(defaultTimeout);
        if (!timeout) return engine::Failure(timeout.Error());
        const int64_t firstFrame = engine.GetClock().FrameCount();
        double waited = 0.0;
        // The condition is tested before the first step, so one that already holds answers with 0
        // frames, and a timeout of 0 still tests once. After each step it is tested again before
        // the time is checked, so the last frame counts.
        for (;;) {
            const engine::Result<bool> holds = Holds(condition);
            if (!holds) return engine::Failure(holds.Error());
            // A game that quits also ends the wait with a normal answer; the state in that answer
            // shows whether the condition was met.
            if (holds.Value() || driver.GameQuits()) break;
            // The small margin absorbs rounding in the sum: ten frames of 0.1 s add up to just
            // under 1.0, and a timeout of 1 would otherwise run an eleventh frame.
            if (waited + 1e-9 >= timeout.Value()) {
                // Read again for the message, which reports the value the field has at the end of
                // the wait.
                const engine::Result<nlohmann::json> now = Field(condition);
                if (!now) return engine::Failure(now.Error());
                return engine::Failure(condition.text + " did not hold within " +
                                       nlohmann::json(timeout.Value()).dump() + " s; " + condition.field +
                                       " is " + now.Value().dump());
            }
            driver.Step();
            waited += driver.FrameSeconds();
        }
        return nlohmann::json{{"frames", engine.GetClock().FrameCount() - firstFrame},
                              {"frame", engine.GetClock().FrameCount()},
                              {"state", RunState()}};
    });
}

const bool commandAdded = AddDriverExtension(&RegisterUntilCommand);

}  // namespace

}  // namespace lumatrek
