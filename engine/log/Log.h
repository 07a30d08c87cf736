// The engine log: levelled lines, written to standard error when enabled and handed to every listener.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

[[nodiscard]] std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    void Write(LogLevel level, std::string_view text);
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Listeners hear every line, even when printing is off, so captures never miss a line.
    [[nodiscard]] int AddListener(Listener listener);
    void RemoveListener(int id);

    void SetPrinting(bool on) { printing = on; }
    [[nodiscard]] bool IsPrinting() const { return printing; }

private:
    struct Entry {
        int id = 0;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
    bool printing = true;
};

}  // namespace engine
