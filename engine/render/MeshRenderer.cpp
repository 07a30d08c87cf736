/*
 * Holds which mesh is drawn with which material, loads both from JSON and summarises them. The
 * constructor and the setter put plain white in place of a missing material, so Describe can use
 * the pointer unchecked.
 */
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/render/Materials.h"
#include "engine/render/PropertyReader.h"

namespace engine {

namespace {

// Without an engine each call makes a separate material, so a renderer can be built before one
// exists.
std::shared_ptr<Material> PlainWhite() {
    return Engine::Exists() ? Engine::Current().GetMaterials().Default()
                            : std::make_shared<Material>("Default");
}

}  // namespace

MeshRenderer::MeshRenderer() : material(PlainWhite()) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    material = value ? std::move(value) : PlainWhite();
}

void MeshRenderer::Load(const nlohmann::json& properties) {
    const PropertyReader reader(properties, *this);
    mesh = reader.Choice("mesh", mesh, primitiveMeshNames);
    const std::string path = reader.Text("material", std::string());
    // An empty or absent path keeps the present material.
    if (!path.empty()) material = Engine::Current().GetMaterials().Load(path);
}

void MeshRenderer::Describe(nlohmann::json& summary) const {
    summary["mesh"] = PrimitiveMeshName(mesh);
    summary["material"] = material->Name();
    // Listed only when set, so the fallback 0 is not mistaken for a stored value.
    if (material->HasFloat("_Index")) summary["_Index"] = material->GetFloat("_Index");
}

}  // namespace engine
