// The engine log: levelled lines, written to standard error when enabled and handed to every listener.
#pragma once

#include <string_view>
#include <utility>

#include "engine/event/Event.h"

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

[[nodiscard]] std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Listener = Event<LogLevel, std::string_view>::Listener;

    void Write(LogLevel level, std::string_view text);
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Listeners hear every line, even when printing is off, so captures never miss a line.
    [[nodiscard]] int AddListener(Listener listener) { return listeners.AddListener(std::move(listener)); }
    void RemoveListener(int id) { listeners.RemoveListener(id); }

    void SetPrinting(bool on) { printing = on; }
    [[nodiscard]] bool IsPrinting() const { return printing; }

private:
    Event<LogLevel, std::string_view> listeners;
    bool printing = true;
};

}  // namespace engine
