// A linked GL shader program from vertex and fragment source, with its uniforms looked up by name.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Result.h"

namespace engine {

class GlProgram {
public:
    [[nodiscard]] static Result<GlProgram> Build(const char* vertexSource, const char* fragmentSource);
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    [[nodiscard]] int Uniform(const char* name) const;

private:
    uint32_t id = 0;
};

}  // namespace engine
