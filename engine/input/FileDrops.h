// Files dropped on the window. The backend queues each drop as it happens; from the next frame tick on it is
// handed out to whoever takes it, so a drop made while nothing listens (the player in a run) is kept.
#pragma once

#include <filesystem>
#include <vector>

namespace engine {

class FileDrops {
public:
    // A file dropped now, handed out from the next frame tick.
    void Drop(std::filesystem::path file);
    // Called by the engine at the start of each frame tick.
    void BeginFrame();
    // The drops of earlier ticks not yet taken, oldest first; they are handed out once.
    [[nodiscard]] std::vector<std::filesystem::path> Take();
    [[nodiscard]] bool HasWaiting() const { return !ready.empty(); }

private:
    std::vector<std::filesystem::path> pending;
    std::vector<std::filesystem::path> ready;
};

}  // namespace engine
