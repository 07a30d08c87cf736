// Outcome of a storage write: success, or a human-readable reason it failed.
#pragma once

#include <string>
#include <utility>

namespace engine {

class [[nodiscard]] StorageResult {
public:
    [[nodiscard]] static StorageResult Success() { return StorageResult{}; }
    [[nodiscard]] static StorageResult Failure(std::string reason) {
        // An empty reason would read as success, so it is never allowed.
        return StorageResult{reason.empty() ? std::string{"unknown storage error"} : std::move(reason)};
    }

    [[nodiscard]] bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    [[nodiscard]] const std::string& Error() const { return error; }

private:
    StorageResult() = default;
    explicit StorageResult(std::string reason) : error(std::move(reason)) {}

    std::string error;
};

}  // namespace engine
