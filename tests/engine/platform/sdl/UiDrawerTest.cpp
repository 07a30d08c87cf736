#include "engine/platform/sdl/UiDrawer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/object/RectTransform.h"
#include "engine/platform/sdl/OffscreenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"

namespace {

constexpr glm::vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 white{1.0f};

// A 1080 x 1920 canvas on the 108 x 192 picture: ten canvas units to a pixel.
class UiDrawerTest : public testsupport::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        camera->SetEnabled(false);
        canvas = &engine.GetScene().Create("Canvas");
        canvas->Add<engine::RectTransform>();
        canvas->Add<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;
    }
    template <class T>
    T& MakeRect(engine::SceneObject& parent, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f)) {
        engine::SceneObject& object = engine.GetScene().Create("Rect", &parent.GetTransform());
        engine::RectTransform& rect = object.Add<engine::RectTransform>();
        rect.SetSizeOffset(size);
        rect.SetAnchoredPosition(position);
        return object.Add<T>();
    }
    // Pixels brighter than the empty backdrop.
    static int Ink(const engine::PixelImage& image) {
        int count = 0;
        for (size_t i = 0; i < image.rgba.size(); i += 4) count += image.rgba[i] > 128 ? 1 : 0;
        return count;
    }

    engine::SceneObject* canvas = nullptr;
};

TEST_F(UiDrawerTest, AFilledImageCoversItsFractionFromItsOrigin) {
    engine::Image& bar = MakeRect<engine::Image>(*canvas, {1000.0f, 200.0f});
    bar.color = blue;
    bar.type = engine::ImageType::Filled;
    bar.SetFillAmount(0.5f);
    // The bar spans x 4..104 on the picture; half of it is 4..54.
    const int y = height / 2;
    engine::PixelImage image = Frame();
    EXPECT_TRUE(Near(PixelAt(image, 20, y), blue));
    EXPECT_FALSE(Near(PixelAt(image, 80, y), blue));
    bar.fillOrigin = 1;
    bar.SetFillAmount(0.49f);
    image = Frame();
    EXPECT_FALSE(Near(PixelAt(image, 20, y), blue));
    EXPECT_TRUE(Near(PixelAt(image, 80, y), blue));
}

TEST_F(UiDrawerTest, GroupsFadeTheirWholeSubtree) {
    engine::Image& panel = MakeRect<engine::Image>(*canvas, {600.0f, 600.0f});
    panel.color = white;
    engine::CanvasGroup& group = panel.Owner().Add<engine::CanvasGroup>();
    engine::Image& child = MakeRect<engine::Image>(panel.Owner(), {200.0f, 200.0f}, {0.0f, 0.0f});
    child.color = blue;
    const glm::ivec4 backdrop = PixelAt(Frame(), 2, 2);
    const struct {
        float alpha;
        bool panelShown;
    } cases[] = {{1.0f, true}, {0.0f, false}, {0.5f, true}};
    for (const auto& [alpha, shown] : cases) {
        group.alpha = alpha;
        const engine::PixelImage image = Frame();
        const glm::ivec4 panelPixel = PixelAt(image, width / 2 - 20, height / 2);
        const glm::ivec4 childPixel = PixelAt(image, width / 2, height / 2);
        EXPECT_EQ(panelPixel == backdrop, !shown) << "alpha " << alpha;
        // The blue child lies over the white panel, each faded by the group.
        const float underChild =
            static_cast<float>(backdrop.b) + (255.0f - static_cast<float>(backdrop.b)) * alpha;
        EXPECT_NEAR(childPixel.b, underChild + (255.0f - underChild) * alpha, 3) << "alpha " << alpha;
        EXPECT_NEAR(childPixel.r,
                    static_cast<float>(backdrop.r) * (1.0f - alpha) * (1.0f - alpha) +
                        255.0f * alpha * (1.0f - alpha),
                    3)
            << "alpha " << alpha;
    }
}

TEST_F(UiDrawerTest, AClipCutsItsChildrenToItsRectangle) {
    engine::SceneObject& viewport = MakeRect<engine::RectTransform>(*canvas, {400.0f, 400.0f}).Owner();
    viewport.Add<engine::RectClip>();
    engine::Image& content = MakeRect<engine::Image>(viewport, {1080.0f, 1920.0f});
    content.color = blue;
    const engine::PixelImage image = Frame();
    EXPECT_TRUE(Near(PixelAt(image, width / 2, height / 2), blue));
    EXPECT_FALSE(Near(PixelAt(image, 5, 5), blue));
    EXPECT_FALSE(Near(PixelAt(image, width / 2, height / 2 + 25), blue));
}

TEST_F(UiDrawerTest, ChineseTextDrawsRealGlyphsInItsRunColours) {
    engine::GlyphAtlas& glyphs = desktop->Renderer().Ui().Glyphs();
    for (const char32_t point : engine::DecodeUtf8("失误开始")) EXPECT_TRUE(glyphs.Provides(point));
    EXPECT_FALSE(glyphs.Provides(U'\uE000')) << "a private-use code point has no glyph";

    engine::Text& text = MakeRect<engine::Text>(*canvas, {1000.0f, 300.0f});
    text.fontSize = 200;
    text.color = white;
    // The same number of characters, so empty boxes would look alike.
    text.SetValue("失误");
    const engine::PixelImage first = Frame();
    text.SetValue("开始");
    const engine::PixelImage second = Frame();
    EXPECT_GT(Ink(first), 150);
    EXPECT_GT(Ink(second), 150);
    int differing = 0;
    for (size_t i = 0; i < first.rgba.size(); i += 4)
        differing += (first.rgba[i] > 128) != (second.rgba[i] > 128);
    EXPECT_GT(differing, 100) << "two different words draw different shapes";

    text.SetValue("<color='#0000FF'>失误</color>");
    const engine::PixelImage coloured = Frame();
    int bluePixels = 0;
    for (size_t i = 0; i < coloured.rgba.size(); i += 4)
        bluePixels += coloured.rgba[i + 2] > 128 && coloured.rgba[i] < 60 ? 1 : 0;
    EXPECT_GT(bluePixels, 150) << "a colour tag colours its run";
}

TEST(DecodeUtf8Test, MalformedBytesReadAsReplacementCharacters) {
    const struct {
        const char* text;
        std::u32string expected;
    } cases[] = {
        {"a失", U"a失"},
        {"\xF0\x9F\x8E\xB5", U"\U0001F3B5"},
        {"\xE5\xA4", U"\uFFFD\uFFFD"},            // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xFFz", U"\uFFFDz"},
    };
    for (const auto& [text, expected] : cases) {
        const std::vector<char32_t> decoded = engine::DecodeUtf8(text);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), expected) << text;
    }
}

}  // namespace
