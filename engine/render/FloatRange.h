// A closed range of floats for values drawn at random per item (a particle's lifetime, speed or size).
#pragma once

namespace engine {

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

}  // namespace engine
