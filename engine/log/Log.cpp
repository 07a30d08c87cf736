/*
 * Prints a line with its level in brackets if printing is on, then passes the level and bare text
 * to the listeners.
 */
#include "engine/log/Log.h"

#include <iostream>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (printing) std::cerr << '[' << LogLevelName(level) << "] " << text << '\n';
    // The text is a view, so a listener that keeps it must copy it.
    listeners.Invoke(level, text);
}

}  // namespace engine
