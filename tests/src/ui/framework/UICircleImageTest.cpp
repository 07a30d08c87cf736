/*
 * Checks the mesh built for a circular image: vertex positions, texture coordinates, colours and
 * triangle indices for whole discs, partial discs and rings. Each test makes an object with a
 * sized rectangle, sets the fields of the shape it needs, then calls Mesh() and compares the
 * outcome with values worked out from the geometry.
 */
#include "src/ui/framework/UICircleImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/GameFixture.h"

namespace {

class UICircleImageTest : public testsupport::GameFixture {
protected:
    lumatrek::UICircleImage& Make(glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
        engine::SceneObject& object = engine.GetScene().Create("Circle");
        engine::RectTransform& rect = object.Add<engine::RectTransform>();
        rect.SetSizeOffset(size);
        rect.SetPivot(pivot);
        return object.Add<lumatrek::UICircleImage>();
    }
};

void ExpectVertex(const engine::UiVertex& vertex, glm::vec2 position, glm::vec2 uv,
                  const std::string& where) {
    EXPECT_NEAR(vertex.position.x, position.x, 1e-3) << where;
    EXPECT_NEAR(vertex.position.y, position.y, 1e-3) << where;
    EXPECT_NEAR(vertex.uv.x, uv.x, 1e-4) << where;
    EXPECT_NEAR(vertex.uv.y, uv.y, 1e-4) << where;
}

TEST_F(UICircleImageTest, TheDefaultsGiveAClosedHundredSegmentDiscTouchingTheShorterSides) {
    lumatrek::UICircleImage& circle = Make({200.0f, 100.0f});
    circle.color = {1.0f, 0.0f, 0.0f, 1.0f};
    const engine::UiMesh& mesh = circle.Mesh();
    ASSERT_EQ(mesh.vertices.size(), 101u);
    ExpectVertex(mesh.vertices[0], {0.0f, 0.0f}, {0.5f, 0.5f}, "centre");
    const float step = 2.0f * std::numbers::pi_v<float> / 100.0f;
    for (size_t i = 1; i <= 100; ++i) {
        // The first rim vertex is at angle zero and the rest run counter-clockwise. Vertex 26 is
        // 25 steps on, a quarter turn, so it sits at (0, 50) with uv (0.5, 1). The radius is half
        // the shorter side, while the uv divides by the full 200 by 100 rectangle.
        const float angle = static_cast<float>(i - 1) * step;
        const glm::vec2 position{50.0f * std::cos(angle), 50.0f * std::sin(angle)};
        ExpectVertex(mesh.vertices[i], position,
                     {(position.x + 100.0f) / 200.0f, (position.y + 50.0f) / 100.0f},
                     "rim " + std::to_string(i));
        EXPECT_EQ(mesh.vertices[i].color, circle.color);
    }
    ASSERT_EQ(mesh.indices.size(), 300u);
    for (uint32_t i = 1; i < 100; ++i) {
        EXPECT_EQ(std::vector<uint32_t>(mesh.indices.begin() + (i - 1) * 3, mesh.indices.begin() + i * 3),
                  (std::vector<uint32_t>{i, 0, i + 1}));
    }
    EXPECT_EQ(std::vector<uint32_t>(mesh.indices.end() - 3, mesh.indices.end()),
              (std::vector<uint32_t>{100, 0, 1}))
        << "the closing triangle";
}

TEST_F(UICircleImageTest, AQuarterStopsOneStepShortWithoutClosing) {
    lumatrek::UICircleImage& circle = Make({100.0f, 100.0f});
    circle.FillPercent = 0.25f;
    const engine::UiMesh& mesh = circle.Mesh();
    EXPECT_EQ(mesh.vertices.size(), 26u) << "the centre and 25 rim vertices";
    EXPECT_EQ(mesh.indices.size(), 24u * 3);
    // A quarter of 100 segments gives 25 rim vertices at steps 0 to 24, so the last lies at 86.4
    // degrees and 24 triangles join them.
    const float last = 24.0f * 2.0f * std::numbers::pi_v<float> / 100.0f;
    ExpectVertex(mesh.vertices[25], {50.0f * std::cos(last), 50.0f * std::sin(last)},
                 {(50.0f * std::cos(last) + 50.0f) / 100.0f, (50.0f * std::sin(last) + 50.0f) / 100.0f},
                 "last");
    EXPECT_EQ(std::vector<uint32_t>(mesh.indices.end() - 3, mesh.indices.end()),
              (std::vector<uint32_t>{24, 0, 25}));
}

TEST_F(UICircleImageTest, ARingPairsInnerAndOuterVerticesAndClosesWhenWhole) {
    lumatrek::UICircleImage& circle = Make({100.0f, 100.0f});
    circle.Fill = false;
    circle.Segements = 4;
    circle.Thickness = 20.0f;
    const engine::UiMesh& mesh = circle.Mesh();
    // Even entries lie on the inner radius, 50 - 20 = 30, and odd ones on the outer radius of 50.
    const glm::vec2 expected[] = {{30, 0}, {50, 0}, {0, 30}, {0, 50}, {-30, 0}, {-50, 0}, {0, -30}, {0, -50}};
    ASSERT_EQ(mesh.vertices.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        ExpectVertex(mesh.vertices[i], expected[i], (expected[i] + 50.0f) / 100.0f,
                     "vertex " + std::to_string(i));
    }
    // Segment k, counted from zero, uses vertices 2k to 2k + 3 in two triangles; the fourth
    // segment wraps round to vertices 0 and 1.
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{1, 0, 3, 0, 2, 3, 3, 2, 5, 2, 4, 5,
                                                   5, 4, 7, 4, 6, 7, 7, 6, 1, 6, 0, 1}));
}

TEST_F(UICircleImageTest, ThicknessIsHeldToHalfTheWidthWhenTheRectangleIsSized) {
    lumatrek::UICircleImage& circle = Make({100.0f, 100.0f});
    circle.Thickness = 80.0f;
    circle.Owner().Get<engine::RectTransform>()->SetSizeOffset({60.0f, 100.0f});
    static_cast<void>(circle.Mesh());
    // The limit is written back to the field: 80 becomes 60 / 2 = 30, so the value that was set is
    // lost.
    EXPECT_EQ(circle.Thickness, 30.0f);
}

TEST_F(UICircleImageTest, TheDiscIsCentredOnTheRectangleWhateverThePivotAndMapsTheSpriteRectangle) {
    lumatrek::UICircleImage& circle = Make({100.0f, 100.0f}, {0.0f, 0.0f});
    circle.sprite = {"Common", "Ring", {0.5f, 0.0f}, {1.0f, 0.5f}};
    circle.Segements = 4;
    const engine::UiMesh& mesh = circle.Mesh();
    // A pivot at the corner puts the rectangle's centre at (50, 50). The uv is scaled into the
    // sprite's part of the texture: halfway between 0.5 and 1 is 0.75, and halfway between 0 and
    // 0.5 is 0.25.
    ExpectVertex(mesh.vertices[0], {50.0f, 50.0f}, {0.75f, 0.25f}, "centre");
    ExpectVertex(mesh.vertices[1], {100.0f, 50.0f}, {1.0f, 0.25f}, "first rim vertex");
}

}  // namespace
