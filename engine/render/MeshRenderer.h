// Draws one built-in mesh with a shared material. The data only: the renderer of the platform reads it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class MeshRenderer final : public Component {
public:
    static constexpr std::string_view typeName = "MeshRenderer";
    [[nodiscard]] std::string_view TypeName() const override { return typeName; }

    // Starts with the engine's plain white material.
    MeshRenderer();

    // Shared with every renderer that names the same material; never null.
    [[nodiscard]] const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    // nullptr puts the plain white material back.
    void SetSharedMaterial(std::shared_ptr<Material> value);
    [[nodiscard]] PrimitiveMesh Mesh() const { return mesh; }
    void SetMesh(PrimitiveMesh value) { mesh = value; }

    // "mesh" (a PrimitiveMesh name) and "material" (a material resource path).
    void Load(const nlohmann::json& properties) override;
    void Describe(nlohmann::json& summary) const override;

private:
    PrimitiveMesh mesh = PrimitiveMesh::Cube;
    std::shared_ptr<Material> material;
};

}  // namespace engine
