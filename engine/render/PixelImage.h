// A picture in memory: RGBA bytes, top row first (a frame read back from the screen, a PNG file).
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace engine
