// The engine's material resources: "Materials/Block1" is Resources/Materials/Block1.json, read once, so
// every renderer that names a path shares one material. The file format:
//   {"color": "#FF6EC7", "emission": "#331122", "floats": {"_Index": 0},
//    "colors": {"_Color1": "#..", ...}, "unlit": false, "transparent": false}
// "color" and "emission" are the colours "_Color" and "_Emission". Every key may be left out.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Log;
class Material;
class Resources;

class Materials {
public:
    Materials(Resources& resources, Log& log) : resources(resources), log(log) {}

    // The material at `path`, loaded on first use. A missing or damaged file is logged once and gives a
    // plain white material, shared under that path like any other.
    [[nodiscard]] std::shared_ptr<Material> Load(std::string_view path);
    // The plain white material of renderers that name none.
    [[nodiscard]] const std::shared_ptr<Material>& Default();

private:
    [[nodiscard]] std::shared_ptr<Material> Read(std::string_view path);

    Resources& resources;
    Log& log;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> loaded;
    std::shared_ptr<Material> fallback;
};

}  // namespace engine
