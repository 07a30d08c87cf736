// The one shape of a failure across the engine: an operation gives its value, or an error text that says
// what went wrong. Result<void> carries only the outcome.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// The error half, so that `return Failure("...")` converts to any Result<T>.
struct Failure {
    explicit Failure(std::string text)
        : text(text.empty() ? std::string{"unknown error"} : std::move(text)) {}
    std::string text;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state(std::in_place_index<0>, std::move(value)) {}  // NOLINT: a value converts
    Result(Failure failure) : state(std::in_place_index<1>, std::move(failure.text)) {}  // NOLINT

    [[nodiscard]] bool Ok() const { return state.index() == 0; }
    explicit operator bool() const { return Ok(); }
    // Only on success.
    [[nodiscard]] T& Value() & { return std::get<0>(state); }
    [[nodiscard]] const T& Value() const& { return std::get<0>(state); }
    [[nodiscard]] T&& Value() && { return std::get<0>(std::move(state)); }
    [[nodiscard]] T ValueOr(T fallback) const& { return Ok() ? std::get<0>(state) : std::move(fallback); }
    // Empty on success.
    [[nodiscard]] const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(state);
    }

private:
    std::variant<T, std::string> state;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : error(std::move(failure.text)) {}  // NOLINT: a failure converts

    [[nodiscard]] static Result Success() { return {}; }
    [[nodiscard]] bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    [[nodiscard]] const std::string& Error() const { return error; }

private:
    std::string error;
};

}  // namespace engine
