/*
 * Draws small canvases into an offscreen picture and reads single pixels back to check how images,
 * groups, clips, text and sprites come out. Set-up builds a canvas at ten units to a pixel; a test
 * lays out rectangles in canvas units, takes a Frame() and compares colours at pixel positions
 * worked out by hand. The sprite tests extend that fixture with a small atlas written to a scratch
 * folder, which becomes the resource root. Misfitting text and atlas errors are noted during
 * drawing, so they are read after a frame. The UTF-8 decoder test at the end needs no canvas.
 */
#include "engine/platform/sdl/UiDrawer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/object/RectTransform.h"
#include "engine/platform/sdl/OffscreenFixture.h"
#include "engine/render/PngFile.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace {

constexpr glm::vec4 barBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 white{1.0f};

// A 1080 x 1920 canvas on the 108 x 192 picture: ten canvas units to a pixel.
class UiDrawerTest : public testsupport::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // With the camera off the scene adds nothing to the picture, so a pixel that no UI element
        // covers shows the plain backdrop.
        camera->SetEnabled(false);
        canvas = &engine.GetScene().Create("Canvas");
        canvas->Add<engine::RectTransform>();
        // With the match at 1 the scale follows the height: 192 pixels over 1920 units gives 0.1
        // pixel to a unit, the factor behind the pixel positions in these tests.
        canvas->Add<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;
    }
    // Adds the layout before the component under test and returns that component; a test reaches
    // the object through Owner() to nest another rectangle in it. At the default position a child
    // of the canvas is centred on pixel (54, 96).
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
        // Four bytes make a pixel and only red is read, so white glyphs count while barBlue, with
        // no red, does not.
        for (size_t i = 0; i < image.rgba.size(); i += 4) count += image.rgba[i] > 128 ? 1 : 0;
        return count;
    }

    // Set in SetUp and owned by the scene; null until then.
    engine::SceneObject* canvas = nullptr;
};

TEST_F(UiDrawerTest, AFilledImageCoversItsFractionFromItsOrigin) {
    engine::Image& bar = MakeRect<engine::Image>(*canvas, {1000.0f, 200.0f});
    bar.color = barBlue;
    bar.type = engine::ImageType::Filled;
    bar.SetFillAmount(0.5f);
    // The bar spans x 4..104 on the picture; half of it is 4..54.
    const int y = height / 2;
    engine::PixelImage image = Frame();
    EXPECT_TRUE(Near(PixelAt(image, 20, y), barBlue));
    EXPECT_FALSE(Near(PixelAt(image, 80, y), barBlue));
    // From origin 1 the fill grows from the right edge: 0.49 of the 100 pixels covers about x
    // 55..104, so the two sample points swap roles.
    bar.fillOrigin = 1;
    bar.SetFillAmount(0.49f);
    image = Frame();
    EXPECT_FALSE(Near(PixelAt(image, 20, y), barBlue));
    EXPECT_TRUE(Near(PixelAt(image, 80, y), barBlue));
}

// The panel covers x 24..84 and the child x 44..64, so x 34 shows the panel alone and x 54 shows
// the child over it. The group sits on the panel, and its alpha has to reach both.
TEST_F(UiDrawerTest, GroupsFadeTheirWholeSubtree) {
    engine::Image& panel = MakeRect<engine::Image>(*canvas, {600.0f, 600.0f});
    panel.color = white;
    engine::CanvasGroup& group = panel.Owner().Add<engine::CanvasGroup>();
    engine::Image& child = MakeRect<engine::Image>(panel.Owner(), {200.0f, 200.0f}, {0.0f, 0.0f});
    child.color = barBlue;
    // Pixel (2, 2) lies outside the panel, which starts at x 24, so it gives the backdrop whatever
    // the group's alpha is.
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
        // At alpha 0 the pixel must equal the backdrop exactly, while half-faded white already
        // differs from it.
        EXPECT_EQ(panelPixel == backdrop, !shown) << "alpha " << alpha;
        // The barBlue child lies over the white panel, each faded by the group.
        const float underChild =
            static_cast<float>(backdrop.b) + (255.0f - static_cast<float>(backdrop.b)) * alpha;
        // Blending happens twice, first the panel over the backdrop, then the child over that
        // result. The tolerance of 3 allows for rounding to bytes in both steps.
        EXPECT_NEAR(childPixel.b, underChild + (255.0f - underChild) * alpha, 3) << "alpha " << alpha;
        // The child has no red, so it only dims what lies under it: at alpha 0.5 a quarter of the
        // backdrop's red stays and the white panel adds 255 * 0.25, about 64.
        EXPECT_NEAR(childPixel.r,
                    static_cast<float>(backdrop.r) * (1.0f - alpha) * (1.0f - alpha) +
                        255.0f * alpha * (1.0f - alpha),
                    3)
            << "alpha " << alpha;
    }
}

TEST_F(UiDrawerTest, AClipCutsItsChildrenToItsRectangle) {
    // 400 units make a window of 40 x 40 pixels, x 34..74 and y 76..116, while the content below
    // would fill the whole picture if nothing cut it.
    engine::SceneObject& viewport = MakeRect<engine::RectTransform>(*canvas, {400.0f, 400.0f}).Owner();
    viewport.Add<engine::RectClip>();
    engine::Image& content = MakeRect<engine::Image>(viewport, {1080.0f, 1920.0f});
    content.color = barBlue;
    const engine::PixelImage image = Frame();
    EXPECT_TRUE(Near(PixelAt(image, width / 2, height / 2), barBlue));
    EXPECT_FALSE(Near(PixelAt(image, 5, 5), barBlue));
    // Here x is inside the window and only y is out: 96 + 25 = 121 is five pixels past the lower
    // edge at 116. A clip that cut only sideways would fail on this line.
    EXPECT_FALSE(Near(PixelAt(image, width / 2, height / 2 + 25), barBlue));
}

TEST_F(UiDrawerTest, ChineseTextDrawsRealGlyphsInItsRunColours) {
    engine::GlyphAtlas& glyphs = desktop->Renderer().Ui().Glyphs();
    for (const char32_t point : engine::DecodeUtf8("失误开始")) EXPECT_TRUE(glyphs.Provides(point));
    EXPECT_FALSE(glyphs.Provides(U'\uE000')) << "a private-use code point has no glyph";

    engine::Text& text = MakeRect<engine::Text>(*canvas, {1000.0f, 300.0f});
    // 200 units are glyphs about 20 pixels high, large enough for the ink counts below to tell
    // strokes from stray pixels.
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
    // Compares lit against unlit rather than exact values, so a small change in edge smoothing
    // does not count unless it crosses 128.
    for (size_t i = 0; i < first.rgba.size(); i += 4)
        differing += (first.rgba[i] > 128) != (second.rgba[i] > 128);
    EXPECT_GT(differing, 100) << "two different words draw different shapes";

    // The text's own colour is still white, so blue pixels can only come from the tag taking
    // precedence over it for its run.
    text.SetValue("<color='#0000FF'>失误</color>");
    const engine::PixelImage coloured = Frame();
    int bluePixels = 0;
    // The limit on red keeps white glyph pixels out, since their blue is high as well.
    for (size_t i = 0; i < coloured.rgba.size(); i += 4)
        bluePixels += coloured.rgba[i + 2] > 128 && coloured.rgba[i] < 60 ? 1 : 0;
    EXPECT_GT(bluePixels, 150) << "a colour tag colours its run";
}

// One text object goes through all the cases, so the counts also show that the list describes the
// latest frame: the third case finds one entry, not its own plus that of the second.
TEST_F(UiDrawerTest, ATextOutsideItsRectangleOrWithAWordBrokenIsNotedAsAMisfit) {
    const struct {
        const char* value;
        glm::vec2 size;
        bool misfit;
        bool wordBroken;
    } cases[] = {
        {"开始", {1000.0f, 300.0f}, false, false},
        // Two lines of glyphs twenty pixels high in a box thirty pixels high.
        {"开始开始开始", {600.0f, 300.0f}, true, false},
        // Tall enough for the two halves of a word too wide for the box.
        {"Unbreakable", {600.0f, 1200.0f}, true, true},
    };
    engine::Text& text = MakeRect<engine::Text>(*canvas, {0.0f, 0.0f});
    text.fontSize = 200;
    text.color = white;
    for (const auto& each : cases) {
        text.Rect()->SetSizeOffset(each.size);
        text.SetValue(each.value);
        // The picture itself is not wanted; the frame is drawn because laying out the text for it
        // is what fills the list.
        static_cast<void>(Frame());
        const std::vector<engine::TextMisfit>& misfits = desktop->Renderer().Ui().TextMisfits();
        // Asserted rather than expected, because the lines below read the first entry.
        ASSERT_EQ(misfits.size(), each.misfit ? 1u : 0u) << each.value;
        if (!each.misfit) continue;
        // The path joins object names from the canvas down; MakeRect names its objects "Rect".
        EXPECT_EQ(misfits[0].path, "Canvas/Rect");
        EXPECT_EQ(misfits[0].text, each.value);
        EXPECT_EQ(misfits[0].wordBroken, each.wordBroken) << each.value;
        EXPECT_NEAR(misfits[0].box.Size().x, each.size.x / 10.0f, 0.5f) << "in pixels";
        // Six glyphs of 20 pixels need 120 in a box 60 wide, so they wrap to two lines, about 40
        // pixels in a box of 30. The broken word has 120 pixels of height to use, so its height
        // proves nothing and is not compared.
        if (!each.wordBroken) {
            EXPECT_GT(misfits[0].drawn.Size().y, misfits[0].box.Size().y) << "drawn below it";
        }
    }
}

// An atlas "Test" in a scratch resources folder: a 16 x 8 texture whose left half is the sprite "Quads"
// (red top-left, green top-right, barBlue bottom-left, yellow bottom-right) and whose right half, magenta, no
// sprite uses.
class SpriteDrawingTest : public UiDrawerTest {
protected:
    void SetUp() override {
        UiDrawerTest::SetUp();
        engine::PixelImage texture{16, 8, std::vector<uint8_t>(16 * 8 * 4)};
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Rows count from the top, so y below 4 is the upper half. For example x 2, y 5 is
                // blue, and any x from 8 on is magenta, which would show up if the drawer sampled
                // outside the sprite's rectangle.
                const glm::ivec3 colour = x >= 8  ? glm::ivec3(255, 0, 255)
                                          : y < 4 ? (x < 4 ? glm::ivec3(255, 0, 0) : glm::ivec3(0, 255, 0))
                                                  : (x < 4 ? glm::ivec3(0, 0, 255) : glm::ivec3(255, 255, 0));
                // Rows are 16 pixels wide and a pixel takes four bytes: x 2, y 5 starts at (5 * 16
                // + 2) * 4 = 328.
                const size_t at = static_cast<size_t>(y * 16 + x) * 4;
                texture.rgba[at] = static_cast<uint8_t>(colour.r);
                texture.rgba[at + 1] = static_cast<uint8_t>(colour.g);
                texture.rgba[at + 2] = static_cast<uint8_t>(colour.b);
                // The buffer starts as zeros, so without this the texture would be fully
                // transparent.
                texture.rgba[at + 3] = 255;
            }
        }
        // Neither the streams below nor a plain file write creates folders, so this one has to
        // exist first.
        std::filesystem::create_directories(folder.Path() / "Atlas");
        ASSERT_TRUE(engine::WritePng(folder.Path() / "Atlas/Test.png", texture));
        // The stream is a temporary that closes at the end of the statement, so the index is
        // complete on disk before a test loads it.
        std::ofstream(folder.Path() / "Atlas/Test.json")
            << R"({"texture": "Atlas/Test.png", "width": 16, "height": 8, "sprites": {"Quads": [0, 0, 8, 8]}})";
        // Two broken ones: a texture that is not there, and one of another size than the index says.
        std::ofstream(folder.Path() / "Atlas/Hollow.json")
            << R"({"texture": "Atlas/Hollow.png", "width": 16, "height": 8, "sprites": {"Quads": [0, 0, 8, 8]}})";
        std::ofstream(folder.Path() / "Atlas/Stretched.json")
            << R"({"texture": "Atlas/Test.png", "width": 32, "height": 8, "sprites": {"Quads": [0, 0, 8, 8]}})";
        // From here on names such as "Atlas/Test.png" resolve inside the scratch folder.
        engine.GetResources().SetRoot(folder.Path());
    }
    // An 800 x 800 image in the middle: 80 x 80 pixels around (54, 96).
    engine::Image& Quads(const engine::SpriteRef& sprite) {
        engine::Image& image = MakeRect<engine::Image>(*canvas, {800.0f, 800.0f});
        image.sprite = sprite;
        return image;
    }
    static engine::SpriteRef Named(const std::string& atlas, const std::string& name) {
        engine::SpriteRef sprite;
        sprite.atlas = atlas;
        sprite.name = name;
        return sprite;
    }
    // The colours at the middles of the image's four quarters: top-left, top-right, bottom-left,
    // bottom-right.
    std::vector<glm::ivec4> Quarters() {
        // The image spans x 14..94 and y 56..136, so its quarters are 40 pixels wide with middles
        // at 34 and 74 across, 76 and 116 down. One frame serves all four samples.
        const engine::PixelImage image = Frame();
        return {PixelAt(image, 34, 76), PixelAt(image, 74, 76), PixelAt(image, 34, 116),
                PixelAt(image, 74, 116)};
    }

    testsupport::ScratchFolder folder;
    // Built with the fixture, before SetUp, from the log of an engine that belongs to a base class
    // and so outlives it.
    testsupport::LogCapture capture{engine.GetLog()};
};

TEST_F(SpriteDrawingTest, AnImageShowsItsSpriteUprightFromEitherKindOfReference) {
    const std::shared_ptr<const engine::SpriteAtlas> atlas =
        engine::SpriteAtlas::Load(engine.GetResources(), "Test").Value();
    // As a template names it (atlas and name only) and as the game's atlas lookup hands it over.
    const struct {
        const char* what;
        engine::SpriteRef sprite;
    } cases[] = {{"named", Named("Test", "Quads")}, {"looked up", *atlas->Find("Quads")}};
    for (const auto& [what, sprite] : cases) {
        engine::Image& image = Quads(sprite);
        const std::vector<glm::ivec4> quarters = Quarters();
        EXPECT_TRUE(Near(quarters[0], {1, 0, 0, 1}, 4)) << what;
        EXPECT_TRUE(Near(quarters[1], {0, 1, 0, 1}, 4)) << what;
        EXPECT_TRUE(Near(quarters[2], {0, 0, 1, 1}, 4)) << what;
        EXPECT_TRUE(Near(quarters[3], {1, 1, 0, 1}, 4)) << what;
        // The frame has to leave the image holding the full reference that Find gives, even when
        // it started with only an atlas and a name.
        EXPECT_EQ(image.sprite, *atlas->Find("Quads")) << what << ": the drawn sprite knows its rectangle";
        // The next case puts its image in the same place, so the old one must stop drawing.
        image.Owner().SetActiveFlag(false);
    }
    EXPECT_TRUE(capture.errors.empty());
}

TEST_F(SpriteDrawingTest, TheColourTintsTheSpriteAndAFillCutsIt) {
    engine::Image& image = Quads(Named("Test", "Quads"));
    // The tint multiplies channel by channel: red (1, 0, 0) becomes black, while blue (0, 0, 1)
    // passes unchanged.
    image.color = {0.0f, 1.0f, 1.0f, 1.0f};
    image.type = engine::ImageType::Filled;
    // Half of the 80 pixels ends the fill at x 54, between the sample columns 34 and 74.
    image.SetFillAmount(0.5f);
    const std::vector<glm::ivec4> quarters = Quarters();
    EXPECT_TRUE(Near(quarters[0], {0, 0, 0, 1}, 4)) << "red through cyan is black";
    EXPECT_TRUE(Near(quarters[2], {0, 0, 1, 1}, 4));
    const glm::ivec4 backdrop = PixelAt(Frame(), 2, 2);
    EXPECT_EQ(quarters[1], backdrop) << "the right half is cut away, not squeezed";
    EXPECT_EQ(quarters[3], backdrop);
}

TEST_F(SpriteDrawingTest, AMissingSpriteOrAtlasDrawsThePlainColourAndSaysSoOnce) {
    const struct {
        engine::SpriteRef sprite;
        const char* error;
    } cases[] = {
        {Named("Test", "Nope"), "the sprite is not in the atlas Test/Nope"},
        {Named("Gone", "Quads"), "the atlas cannot be drawn Gone"},
        {Named("Hollow", "Quads"), "the atlas cannot be drawn Hollow: the texture is missing"},
        {Named("Stretched", "Quads"), "the atlas cannot be drawn Stretched: its texture is not the size"}};
    for (const auto& [sprite, error] : cases) {
        capture.Clear();
        engine::Image& image = Quads(sprite);
        image.color = barBlue;
        for (const glm::ivec4& quarter : Quarters()) EXPECT_TRUE(Near(quarter, barBlue)) << error;
        // Quarters() drew one frame already; this second one would log the error again if the
        // drawer did not remember it.
        Frame();
        ASSERT_EQ(capture.errors.size(), 1u) << error;
        // A match at position 0 makes this a prefix test, so the line may go on with more detail.
        EXPECT_EQ(capture.errors[0].rfind(error, 0), 0u) << capture.errors[0];
        image.Owner().SetActiveFlag(false);
    }
}

// Decoding resumes one byte after a bad one, so each byte of a broken sequence gives its own
// U+FFFD: the two bytes cut from a three-byte character give two, and the "z" after 0xFF survives.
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
