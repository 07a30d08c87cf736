/*
 * Holds drops in two lists so that Take never returns a file dropped since the last BeginFrame.
 */
#include "engine/input/FileDrops.h"

#include <iterator>

namespace engine {

void FileDrops::Drop(std::filesystem::path file) {
    pending.push_back(std::move(file));
}

void FileDrops::BeginFrame() {
    // Appended rather than swapped in, so untaken drops of earlier ticks stay in front.
    ready.insert(ready.end(), std::make_move_iterator(pending.begin()),
                 std::make_move_iterator(pending.end()));
    pending.clear();
}

std::vector<std::filesystem::path> FileDrops::Take() {
    std::vector<std::filesystem::path> taken;
    taken.swap(ready);
    return taken;
}

}  // namespace engine
