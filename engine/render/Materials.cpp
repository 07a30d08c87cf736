/*
 * Turns material paths into shared materials. Load answers from its table of loaded paths and
 * calls Read only for a new one; Read starts from a plain white material and lays the file's
 * values over it. Failures are logged and still yield a usable material, so callers need no error
 * path.
 */
#include "engine/render/Materials.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyReader.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// "Materials/Block1" is called "Block1".
std::string NameOf(std::string_view path) {
    // Without a slash the whole path is the name.
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Each member of the named table of properties, read as floats or as colours.
// A bad member is logged and the property takes its default (0, or white).
void ReadTable(const PropertyReader& reader, const nlohmann::json& table, std::string_view tableName,
               std::string_view path, bool colours, Material& material, Log& log) {
    // A table of the wrong kind is reported and skipped as a whole, leaving the material's other
    // properties to load.
    if (!table.is_object()) {
        reader.Reject(tableName, colours ? "an object of colours" : "an object of numbers");
        return;
    }
    // A second reader over the nested table, described by table and material so that its messages
    // can say where a bad member sits.
    const PropertyReader members(
        table, "the " + std::string(tableName) + " of the material " + std::string(path), log);
    for (const auto& [key, value] : table.items()) {
        if (colours) {
            // The fallback is what the material already holds under this name, or white when it
            // holds nothing.
            material.SetColor(key, members.Color(key, material.GetColor(key)));
        } else {
            material.SetFloat(key, members.Float(key, material.GetFloat(key)));
        }
    }
}

}  // namespace

std::shared_ptr<Material> Materials::Load(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    std::shared_ptr<Material> material = Read(path);
    // Stored even when Read failed, so later requests get the same white material without another
    // read or log entry.
    loaded.emplace(std::string(path), material);
    return material;
}

const std::shared_ptr<Material>& Materials::Default() {
    // Made on first request and then kept, so renderers without a named material share one object,
    // and a change to it shows on them all.
    if (!fallback) fallback = std::make_shared<Material>("Default");
    return fallback;
}

std::shared_ptr<Material> Materials::Read(std::string_view path) {
    auto material = std::make_shared<Material>(NameOf(path));
    const Result<std::shared_ptr<const nlohmann::json>> file = resources.LoadJson(path);
    if (!file) {
        log.Error("the material " + std::string(path) +
                  " cannot be loaded, it is drawn plain white: " + file.Error());
        return material;
    }
    const nlohmann::json& properties = *file.Value();
    if (!properties.is_object()) {
        log.Error("the material " + std::string(path) + " is not a JSON object, it is drawn plain white");
        return material;
    }
    const PropertyReader reader(properties, "the material " + std::string(path), log);
    material->SetColor("_Color", reader.Color("color", material->GetColor("_Color")));
    // Set only when the file names it, so HasColor("_Emission") can tell a material without
    // emission from one with black emission.
    if (reader.Has("emission"))
        material->SetColor("_Emission", reader.Color("emission", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    if (const auto floats = properties.find("floats"); floats != properties.end()) {
        ReadTable(reader, *floats, "floats", path, false, *material, log);
    }
    // Read after "color", so a "_Color" entry in this table replaces the colour set above.
    if (const auto colors = properties.find("colors"); colors != properties.end()) {
        ReadTable(reader, *colors, "colors", path, true, *material, log);
    }
    material->unlit = reader.Bool("unlit", material->unlit);
    material->transparent = reader.Bool("transparent", material->transparent);
    return material;
}

}  // namespace engine
