#include "engine/log/Log.h"

#include <algorithm>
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
    // A listener may remove itself or add another while it is told.
    const std::vector<Entry> snapshot = listeners;
    for (const Entry& entry : snapshot) entry.listener(level, text);
}

int Log::AddListener(Listener listener) {
    const int id = nextId++;
    listeners.push_back({id, std::move(listener)});
    return id;
}

void Log::RemoveListener(int id) {
    std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; });
}

}  // namespace engine
