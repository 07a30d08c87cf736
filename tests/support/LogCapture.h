// Records every log line of an engine while it lives, so tests can check exact texts.
#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace testsupport {

class LogCapture {
public:
    explicit LogCapture(engine::Log& log) : log(log) {
        id = log.AddListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            lines.emplace_back(text);
        });
        log.SetPrinting(false);
    }
    ~LogCapture() { log.RemoveListener(id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Clear() {
        errors.clear();
        lines.clear();
    }

    std::vector<std::string> errors;
    std::vector<std::string> lines;

private:
    engine::Log& log;
    int id = 0;
};

}  // namespace testsupport
