/*
 * Builds images on the lower canvas and checks the geometry that Mesh() returns for sliced and
 * filled types. Each test sets the sprite and type, asks for the mesh, then reduces it to distinct
 * edge coordinates (Lines) and to summed triangle area (CoveredArea), so it does not depend on
 * vertex order. Positions count from the rectangle's centre. Edges are compared exactly as floats,
 * so the sizes and borders are chosen to give values a float holds without rounding. The last test
 * covers loading and describing the type by name.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/ui/UiCanvasFixture.h"

namespace {

// A 64 x 64 sprite in the right half of the lower half of its texture, with borders left 10, bottom 20,
// right 12, top 8.
engine::SpriteRef Bordered() {
    // The uv rectangle spans half the texture each way for 64 pixels, so the texture is 128 x 128
    // and a border of 10 pixels is 10 / 128 in uv.
    engine::SpriteRef sprite;
    sprite.atlas = "Common";
    sprite.name = "Panel";
    sprite.uvMin = {0.5f, 0.0f};
    sprite.uvMax = {1.0f, 0.5f};
    sprite.size = {64.0f, 64.0f};
    sprite.border = {10.0f, 20.0f, 12.0f, 8.0f};
    return sprite;
}

class ImageTest : public testsupport::UiCanvasFixture {
protected:
    // Each call creates a new object centred on the lower canvas, so a width of 300 runs from -150
    // to 150.
    engine::Image& MakeImage(glm::vec2 size) {
        return *MakeRect<engine::Image>(*lower, "Image", size).Get<engine::Image>();
    }
    // The distinct values of one coordinate over the mesh's vertices.
    static std::set<float> Lines(const engine::UiMesh& mesh, bool uv, int axis) {
        // The set merges vertices that share an edge, but only if their floats are identical. Four
        // entries on an axis therefore mean three columns or rows.
        std::set<float> lines;
        for (const engine::UiVertex& vertex : mesh.vertices)
            lines.insert(uv ? vertex.uv[axis] : vertex.position[axis]);
        return lines;
    }
    // Sums half the absolute cross product of two sides of each triangle. Taking the absolute
    // value makes the winding irrelevant; an overlap is counted twice and a gap not at all, so
    // either one moves the sum away from the rectangle's area.
    static float CoveredArea(const engine::UiMesh& mesh) {
        float area = 0.0f;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const glm::vec2 a = mesh.vertices[mesh.indices[i]].position;
            const glm::vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
            const glm::vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
        }
        return area;
    }
};

TEST_F(ImageTest, ASlicedSpriteKeepsItsCornersAndStretchesItsMiddle) {
    engine::Image& image = MakeImage({300.0f, 200.0f});
    image.sprite = Bordered();
    image.type = engine::ImageType::Sliced;
    const engine::UiMesh& mesh = image.Mesh();
    // Horizontally, -150 + 10 = -140 and 150 - 12 = 138; vertically, -100 + 20 = -80 and 100 - 8 =
    // 92. The borders keep their pixel width, and only the middle takes up the extra size.
    EXPECT_EQ(Lines(mesh, false, 0), (std::set<float>{-150.0f, -140.0f, 138.0f, 150.0f}));
    EXPECT_EQ(Lines(mesh, false, 1), (std::set<float>{-100.0f, -80.0f, 92.0f, 100.0f}));
    // One texture unit is 128 pixels: the borders cut the sprite's rectangle at their pixel widths.
    EXPECT_EQ(Lines(mesh, true, 0),
              (std::set<float>{0.5f, 0.5f + 10.0f / 128.0f, 1.0f - 12.0f / 128.0f, 1.0f}));
    EXPECT_EQ(Lines(mesh, true, 1), (std::set<float>{0.0f, 20.0f / 128.0f, 0.5f - 8.0f / 128.0f, 0.5f}));
    // The edge lists alone would not reveal a missing or doubled cell; the area does.
    EXPECT_FLOAT_EQ(CoveredArea(mesh), 300.0f * 200.0f) << "nine cells, no gap and no overlap";
    // The bottom-left vertex shows the sprite's bottom-left texel, the top-right its top-right one.
    for (const engine::UiVertex& vertex : mesh.vertices) {
        if (vertex.position == glm::vec2(-150.0f, -100.0f)) {
            EXPECT_EQ(vertex.uv, glm::vec2(0.5f, 0.0f));
        }
        if (vertex.position == glm::vec2(150.0f, 100.0f)) {
            EXPECT_EQ(vertex.uv, glm::vec2(1.0f, 0.5f));
        }
    }
}

TEST_F(ImageTest, BordersShrinkEvenlyInARectangleTooSmallForThem) {
    // 11 wide for borders 10 + 12, 14 high for 20 + 8: each pair keeps its proportion and meets.
    engine::Image& image = MakeImage({11.0f, 14.0f});
    image.sprite = Bordered();
    image.type = engine::ImageType::Sliced;
    const engine::UiMesh& mesh = image.Mesh();
    // The factor is 11 / 22 = 0.5, so the borders become 5 and 6 wide and meet at -5.5 + 5 = 5.5 -
    // 6 = -0.5. Vertically 14 / 28 gives 10 and 4, meeting at 3. The middle cells have no extent,
    // which leaves three distinct lines instead of four.
    EXPECT_EQ(Lines(mesh, false, 0), (std::set<float>{-5.5f, -0.5f, 5.5f}));
    EXPECT_EQ(Lines(mesh, false, 1), (std::set<float>{-7.0f, 3.0f, 7.0f}));
    EXPECT_FLOAT_EQ(CoveredArea(mesh), 11.0f * 14.0f);
}

TEST_F(ImageTest, ASlicedImageWithoutBordersDrawsItsSpriteWhole) {
    struct Case {
        const char* what;
        glm::vec4 border;
        glm::vec2 size;
    };
    // Either a zero border or a zero sprite size must lead to a single quad. With a size of zero
    // there is no scale for turning border pixels into uv, even though the borders are set.
    const Case cases[] = {{"no borders", glm::vec4(0.0f), {64.0f, 64.0f}},
                          {"size not known yet", {10.0f, 20.0f, 12.0f, 8.0f}, glm::vec2(0.0f)}};
    for (const Case& each : cases) {
        engine::Image& image = MakeImage({300.0f, 200.0f});
        image.sprite = Bordered();
        image.sprite.border = each.border;
        image.sprite.size = each.size;
        image.type = engine::ImageType::Sliced;
        const engine::UiMesh& mesh = image.Mesh();
        EXPECT_EQ(mesh.vertices.size(), 4u) << each.what;
        EXPECT_EQ(Lines(mesh, true, 0), (std::set<float>{0.5f, 1.0f})) << each.what;
        EXPECT_EQ(Lines(mesh, true, 1), (std::set<float>{0.0f, 0.5f})) << each.what;
    }
}

TEST_F(ImageTest, AFilledSpriteCutsItsTextureRectangleWithTheFill) {
    engine::Image& image = MakeImage({400.0f, 100.0f});
    image.sprite = Bordered();
    image.sprite.border = glm::vec4(0.0f);
    image.type = engine::ImageType::Filled;
    image.fillOrigin = 1;
    image.SetFillAmount(0.25f);
    const engine::UiMesh& mesh = image.Mesh();
    // Origin 1 keeps the right end: a quarter of 400 is 100 units, from 100 to 200. The texture is
    // cut in the same proportion, from 0.5 + 0.75 * 0.5 = 0.875 to 1, rather than squeezed into
    // the filled part.
    EXPECT_EQ(Lines(mesh, false, 0), (std::set<float>{100.0f, 200.0f}));
    EXPECT_EQ(Lines(mesh, true, 0), (std::set<float>{0.875f, 1.0f}));
    EXPECT_EQ(Lines(mesh, true, 1), (std::set<float>{0.0f, 0.5f}));
}

TEST_F(ImageTest, AFilledSpriteWithBordersIsNineSlicedOverItsFilledPart) {
    engine::Image& image = MakeImage({400.0f, 100.0f});
    image.sprite = Bordered();
    image.type = engine::ImageType::Filled;
    image.SetFillAmount(0.25f);
    const engine::UiMesh& mesh = image.Mesh();
    // The left 100 units are kept, with the sprite's left and right edges at their pixel widths.
    EXPECT_EQ(Lines(mesh, false, 0), (std::set<float>{-200.0f, -190.0f, -112.0f, -100.0f}));
    // The uv edges equal those of the full sliced sprite. With borders the fill shortens the
    // rectangle that is sliced and does not cut the texture, unlike the borderless case above.
    EXPECT_EQ(Lines(mesh, true, 0),
              (std::set<float>{0.5f, 0.5f + 10.0f / 128.0f, 1.0f - 12.0f / 128.0f, 1.0f}));
    EXPECT_FLOAT_EQ(CoveredArea(mesh), 100.0f * 100.0f);
    // An empty fill must give no triangles at all, not a sliver made of the borders.
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(image.Mesh().indices.empty());
}

TEST_F(ImageTest, TemplatesNameTheSlicedType) {
    engine::Image& image = MakeImage({100.0f, 100.0f});
    // Load takes the type by its name, and Describe has to write the same name back.
    image.Load(nlohmann::json::parse(
        R"({"imageType": "Sliced", "sprite": {"atlas": "Common", "name": "Panel_Bg"}})"));
    EXPECT_EQ(image.type, engine::ImageType::Sliced);
    EXPECT_EQ(image.sprite.name, "Panel_Bg");
    nlohmann::json summary;
    image.Describe(summary);
    EXPECT_EQ(summary["imageType"], "Sliced");
}

}  // namespace
