// The game drawn off screen (--headless --render): the loading panel, a running run and the shop's preview,
// checked from the screenshots the driver writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/PngFile.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Color.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

// A decoded screenshot or atlas texture, four bytes per pixel, row after row from the top. The
// readers below look at red, green and blue and leave alpha out.
struct Picture {
    engine::PixelImage image;
    // The coordinates must lie inside the image, which is why the tests assert its width before
    // they sample it. In a picture 270 wide, pixel (2, 1) starts at byte (1 * 270 + 2) * 4 = 1088.
    [[nodiscard]] glm::vec3 At(int x, int y) const {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        return glm::vec3(image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]) / 255.0f;
    }
    // Packs the three colour bytes into one number so that a set can count them. An empty image
    // never enters the loop and gives 0.
    [[nodiscard]] size_t DistinctColours() const {
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
            colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
        return colours.size();
    }
    // Pixels in the rectangle whose colour is `colour` lit or shaded: the same hue, not too dark.
    [[nodiscard]] int Matching(const glm::vec3& colour, glm::ivec2 min, glm::ivec2 max) const {
        // Counts by the angle between the two colours as vectors, so brightness does not matter
        // above the cut-off. The upper corner is exclusive, so passing the image's size covers all
        // of it.
        int count = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                const glm::vec3 pixel = At(x, y);
                const float length = glm::length(pixel);
                // Nearly black pixels have no dependable hue, so anything under a quarter of the
                // colour's length is left out. This also keeps a black pixel from dividing by zero
                // below. Against white, a grey of 0.3 has length 0.52, passes the limit of 0.43
                // and counts.
                if (length < 0.25f * glm::length(colour)) continue;
                // The quotient is the cosine of the angle between the colours; 0.985 allows about
                // 10 degrees.
                if (glm::dot(pixel, colour) / (length * glm::length(colour)) > 0.985f) ++count;
            }
        }
        return count;
    }
};

// A failed read is recorded but does not stop the test: the caller gets an empty picture. Callers
// therefore need a fatal check of the width before calling At or Matching, which would otherwise
// index into no pixels.
Picture Load(const std::filesystem::path& path) {
    engine::Result<engine::PixelImage> read = engine::ReadPng(path);
    EXPECT_TRUE(read) << read.Error();
    return {read ? std::move(read).Value() : engine::PixelImage{}};
}

TEST(RenderTest, TheLoadingPanelAndARunningRunAreDrawn) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path loading = folder.Path() / "loading.png";
    const std::filesystem::path running = folder.Path() / "running.png";
    const testsupport::GameRun run = testsupport::RunGame(
        "step 2\nscreenshot " + loading.string() +
            "\nuntil panels.GamePanel=true 30\nautoplay on\ngame start\nstep 90\nscreenshot " +
            running.string() + "\n",
        // The device is signed in at the store, so the loading screen leads by itself into the first run.
        "--render --screen 270x480 --set ads.fill=false --set store.presetAccount=true --data " +
            (folder.Path() / "data").string());
    // The script has seven commands, one answer each: step, screenshot, until, autoplay, game
    // start, step, screenshot. Fewer answers mean that it broke off, and the second picture would
    // be missing.
    ASSERT_GE(run.answers.size(), 7u);
    EXPECT_EQ(run.answers[1]["width"], 270);
    EXPECT_EQ(run.answers[1]["height"], 480);

    const Picture first = Load(loading);
    // Fatal, because Matching below walks the full 270 x 480 pixels without looking at the image's
    // size.
    ASSERT_EQ(first.image.width, 270);
    ASSERT_EQ(first.image.height, 480);
    // The first frames show the loading panel over an empty scene: not one flat colour.
    EXPECT_GE(first.DistinctColours(), 2u);
    // White as the reference accepts greys as well, as long as they are bright enough. The limit
    // is a twentieth of the screen, 6480 pixels.
    EXPECT_GT(first.Matching(glm::vec3(1.0f), {0, 0}, {270, 480}), 270 * 480 / 20) << "its bright panel";

    const Picture second = Load(running);
    ASSERT_EQ(second.image.width, 270);
    EXPECT_GT(second.DistinctColours(), 100u) << "a lit, fogged scene has many shades";
    // The first scene's blocks start in their first colour and lie ahead on the track, just above the
    // middle (no splash advert covers the run: adverts find no fill).
    const glm::vec4 blockColour = engine::ParseColor("#FF47B8").value_or(glm::vec4(0.0f));
    // The window is 90 x 31 pixels, 2790 in all. Comparing hue instead of exact values lets blocks
    // count although light and fog change their shade.
    EXPECT_GT(second.Matching(glm::vec3(blockColour), {90, 135}, {180, 166}), 15)
        << "blocks in their colour where the track runs ahead";
    // The sky above the run screen's top bar: the bar's hearts, lit red with a white sheen, share the hue.
    EXPECT_LT(second.Matching(glm::vec3(blockColour), {0, 0}, {270, 40}), 12)
        << "the sky keeps out of the blocks' colour";
}

// A drawn graphic from the driver's dump: where it lies on the screen (pixels, y down) and, for images,
// its sprite and how it is drawn.
struct DrawnGraphic {
    std::string path;
    // Left, top, width and height, so z and w are sizes and not a far corner. Overlap and the
    // tests below rely on this.
    glm::vec4 rect{0.0f};
    std::string atlas;
    std::string sprite;
    bool plain = false;  // a whole sprite in white: it must show the sprite's own pixels
    bool sliced = false;
    glm::vec4 color{1.0f};
};

// The active graphics in drawing order (each object before its children).
void CollectGraphics(const nlohmann::json& object, std::vector<DrawnGraphic>& found) {
    // An inactive object ends the walk here, so nothing beneath it is collected either.
    if (!object.value("activeInTree", false)) return;
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
        // Components without a screen rectangle draw nothing of interest here. A missing "enabled"
        // counts as enabled.
        if (!component.contains("screenRect") || !component.value("enabled", true)) continue;
        DrawnGraphic graphic;
        graphic.path = object.value("path", std::string());
        const nlohmann::json& rect = component["screenRect"];
        graphic.rect = {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(),
                        rect[3].get<float>()};
        // Texts, and images without a sprite object, skip this block and keep empty names and
        // plain = false. They are still collected below, because they can cover a sprite drawn
        // earlier.
        if (component.value("type", std::string()) == "Image" && component["sprite"].is_object()) {
            graphic.atlas = component["sprite"].value("atlas", std::string());
            graphic.sprite = component["sprite"].value("name", std::string());
            // The sprite's own pixels can be compared only if nothing changes them: no image type
            // that slices or fills, and no tint, so the colour must be opaque white.
            graphic.plain = !component.contains("imageType") && !component.contains("fillMethod") &&
                            component.value("color", std::string()) == "#FFFFFFFF";
            graphic.sliced = component.value("imageType", std::string()) == "Sliced";
            graphic.color =
                engine::ParseColor(component.value("color", std::string())).value_or(glm::vec4(1.0f));
        }
        found.push_back(graphic);
    }
    // Children follow their parent and earlier siblings, which makes a graphic's place in the list
    // its drawing order. The cover test relies on that: only a later entry can hide an earlier
    // one.
    for (const nlohmann::json& child : object.value("children", nlohmann::json::array()))
        CollectGraphics(child, found);
}

// Strict comparisons, so rectangles that merely share an edge do not overlap: {0, 0, 10, 10} and
// {10, 0, 5, 5} give false, because 10 < 10 fails.
[[nodiscard]] bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// For each screen the game writes a screenshot and a dump of its objects. The dump tells which
// sprite should be where, the atlas file tells how it should look, and a grid of points compares
// the two. Only uncovered, opaque and many-coloured sprites are judged, so the test ends by
// checking that enough of them were left.
TEST(RenderTest, SpriteImagesShowTheirSpritesOwnPixelsUpright) {
    // The loading screen's sprites come from its template; the run screen's hearts are set by the game
    // through its atlas lookup.
    const struct {
        const char* screen;
        const char* script;
        const char* options;
        const char* mustShow;
    } cases[] = {
        {"loading", "until tablesReady=true 10\nstep 60\n", "", "Logo"},
        {"run", "until panels.GamePanel=true 30\nautoplay on\ngame start\nstep 120\n",
         " --set store.presetAccount=true", "Start_Heart_001a"},
    };
    for (const auto& [screenName, script, options, mustShow] : cases) {
        SCOPED_TRACE(screenName);
        const testsupport::ScratchFolder folder;
        const std::filesystem::path shot = folder.Path() / "screen.png";
        const testsupport::GameRun run =
            testsupport::RunGame(std::string(script) + "screenshot " + shot.string() + "\ndump\n",
                                 std::string("--render --screen 540x960 --set ads.fill=false") + options);
        std::vector<DrawnGraphic> graphics;
        for (const nlohmann::json& answer : run.answers) {
            // Only the answer to the dump carries "objects"; the other commands' answers are
            // passed over.
            if (answer.value("command", std::string()) != "dump") continue;
            for (const nlohmann::json& root : answer["objects"]) CollectGraphics(root, graphics);
        }
        const Picture screen = Load(shot);
        // Fatal before any sampling, since a screenshot that could not be read arrives as an empty
        // picture.
        ASSERT_EQ(screen.image.width, 540);

        engine::Resources resources;
        // The sprites are read straight from the build's data folder, apart from the game process,
        // so the expected pixels do not depend on what the game drew.
        resources.SetRoot(std::filesystem::path(LUMATREK_BUILD_DIR) / "data/Resources");
        // Each atlas and its decoded texture are loaded once per screen, however many graphics use
        // them.
        std::map<std::string, std::pair<std::shared_ptr<const engine::SpriteAtlas>, Picture>> atlases;
        int checked = 0;
        std::set<std::string> shown;
        for (size_t index = 0; index < graphics.size(); ++index) {
            const DrawnGraphic& image = graphics[index];
            // Below 40 pixels the grid's 12 points would lie closer than about three pixels, and
            // the one-pixel tolerance would blur them together.
            if (!image.plain || image.rect.z < 40.0f || image.rect.w < 40.0f) continue;
            // Only images nothing drawn later covers.
            bool covered = false;
            // Rectangles decide, not pixels: a later graphic that is transparent at this spot
            // still counts as covering. That may drop a usable sprite but never compares one with
            // something drawn over it.
            for (size_t later = index + 1; later < graphics.size(); ++later)
                covered = covered || Overlap(image.rect, graphics[later].rect);
            if (covered) continue;
            if (!atlases.contains(image.atlas)) {
                engine::Result<std::shared_ptr<const engine::SpriteAtlas>> atlas =
                    engine::SpriteAtlas::Load(resources, image.atlas);
                ASSERT_TRUE(atlas) << atlas.Error();
                atlases.emplace(
                    image.atlas,
                    std::make_pair(atlas.Value(), Load(resources.Root() / atlas.Value()->TexturePath())));
            }
            const auto& [atlas, texture] = atlases.at(image.atlas);
            const auto found = atlas->Sprites().find(image.sprite);
            // Fatal, because the next line reads through the iterator. A miss means that the dump
            // names a sprite which the atlas on disk does not have.
            ASSERT_NE(found, atlas->Sprites().end())
                << image.path << " draws " << image.atlas << "/" << image.sprite;
            const engine::SpriteAtlas::PixelRect& rect = found->second;
            // A grid over the image: where the sprite is opaque all around, the screen shows the sprite's
            // colour.
            constexpr int steps = 12;
            int opaque = 0;
            int matching = 0;
            std::set<uint32_t> expectedColours;
            // Reads the fourth byte of a texture pixel, the alpha that At leaves out.
            const auto alphaAt = [&](int x, int y) {
                return texture.image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(texture.image.width) +
                                           static_cast<size_t>(x)) *
                                              4 +
                                          3];
            };
            for (int row = 0; row < steps; ++row) {
                for (int column = 0; column < steps; ++column) {
                    // Points sit in the middle of their grid cells: column 0 is at 0.5 / 12 =
                    // 0.042 and column 11 at 0.958. They never touch the border, so the texture
                    // position stays inside the sprite.
                    const float u = (static_cast<float>(column) + 0.5f) / steps;
                    const float v = (static_cast<float>(row) + 0.5f) / steps;
                    const int tx = rect.x + static_cast<int>(u * static_cast<float>(rect.width));
                    const int ty = rect.y + static_cast<int>(v * static_cast<float>(rect.height));
                    bool solid = true;
                    // Asks for full alpha in the 7 x 7 texels around the point, so that neither
                    // blending nor filtering can mix the background into the colour on the screen.
                    for (int dy = -3; dy <= 3; ++dy) {
                        for (int dx = -3; dx <= 3; ++dx) {
                            // Clamped to the sprite's own rectangle, or a point near the border
                            // would be judged by the alpha of whatever lies beside it in the
                            // atlas.
                            const int x = std::clamp(tx + dx, rect.x, rect.x + rect.width - 1);
                            const int y = std::clamp(ty + dy, rect.y, rect.y + rect.height - 1);
                            solid = solid && alphaAt(x, y) == 255;
                        }
                    }
                    if (!solid) continue;
                    ++opaque;
                    const glm::vec3 expected = texture.At(tx, ty);
                    // Each channel is cut to 16 steps, 0 to 15, so that slight shades count as one
                    // colour. The number of entries tells whether the sprite has enough variety to
                    // prove anything.
                    expectedColours.insert(static_cast<uint32_t>(expected.r * 15.0f) << 8 |
                                           static_cast<uint32_t>(expected.g * 15.0f) << 4 |
                                           static_cast<uint32_t>(expected.b * 15.0f));
                    // Filtering smooths fine strokes over a pixel or so: the colour may lie one pixel off.
                    const int sx = static_cast<int>(image.rect.x + u * image.rect.z);
                    // The same v, measured from the top, picks the texture row and the screen row.
                    // An image drawn upside down would therefore be compared with the wrong rows
                    // and miss most of its points.
                    const int sy = static_cast<int>(image.rect.y + v * image.rect.w);
                    // 1.0 is the largest difference a channel can have. For each of the nine
                    // pixels the worst channel counts, and the best of the nine is kept.
                    float nearest = 1.0f;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const glm::vec3 difference = glm::abs(screen.At(sx + dx, sy + dy) - expected);
                            nearest = std::min(nearest, std::max({difference.r, difference.g, difference.b}));
                        }
                    }
                    // 0.15 is about 38 of 255 steps in the worst channel.
                    if (nearest < 0.15f) ++matching;
                }
            }
            // A sprite with few opaque points or fewer than three colours is skipped, not failed:
            // a flat one would match even when turned over or swapped for another of the same
            // colour.
            if (opaque < 12 || expectedColours.size() < 3) continue;
            ++checked;
            shown.insert(image.sprite);
            // At least four points in five must match, written without division: of 50 opaque
            // points, 40 are enough, as 40 * 5 = 50 * 4.
            EXPECT_GE(matching * 5, opaque * 4)
                << image.path << " (" << image.atlas << "/" << image.sprite << "): " << matching << " of "
                << opaque << " points show the sprite";
        }
        // Without these two checks a screen on which every sprite was skipped would pass without
        // one comparison.
        EXPECT_GE(checked, 1) << "the screen shows at least one uncovered, many-coloured sprite";
        EXPECT_TRUE(shown.contains(mustShow)) << mustShow << " is among the checked sprites";
    }
}

// Perceived brightness from 0 to 1: the weights add up to 1, so white gives 1 and green counts
// most.
[[nodiscard]] float Luma(const glm::vec3& colour) {
    return glm::dot(colour, glm::vec3(0.299f, 0.587f, 0.114f));
}

TEST(RenderTest, TheSignInDialogIsAWholeRoundedPanelWithItsHeaderOverADimmedScreen) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path shot = folder.Path() / "sign.png";
    // Signed in at the store already, so the loading screen leads by itself into the first run.
    const testsupport::GameRun run = testsupport::RunGame(
        "until panels.GamePanel=true 30\nsign open\nstep 40\nscreenshot " + shot.string() + "\ndump\n",
        "--render --screen 540x960 --set ads.fill=false --set store.presetAccount=true");
    ASSERT_EQ(run.exitCode, 0) << (run.answers.empty() ? "no answer" : run.answers.back().dump());
    std::vector<DrawnGraphic> graphics;
    for (const nlohmann::json& answer : run.answers) {
        if (answer.value("command", std::string()) != "dump") continue;
        for (const nlohmann::json& root : answer["objects"]) CollectGraphics(root, graphics);
    }
    // The dialog is the largest nine-sliced panel on the screen; its header is the strip inside it.
    const DrawnGraphic* dialog = nullptr;
    const DrawnGraphic* header = nullptr;
    for (const DrawnGraphic& graphic : graphics) {
        // Sliced images are not "plain", so the sprite test passes over them; this test checks the
        // panel by its shape instead.
        if (graphic.atlas != "Common" || !graphic.sliced) continue;
        if (graphic.sprite == "Panel_Bg" &&
            (dialog == nullptr || graphic.rect.z * graphic.rect.w > dialog->rect.z * dialog->rect.w))
            dialog = &graphic;
        // If several headers are drawn, the last in drawing order stays, which is the topmost.
        if (graphic.sprite == "Panel_Header") header = &graphic;
    }
    ASSERT_NE(dialog, nullptr) << "the sign-in dialog draws its panel sprite";
    ASSERT_NE(header, nullptr) << "and its header strip";
    const glm::vec4 box = dialog->rect;
    // Sized for a phone: most of the width, clear of the edges and of the top and bottom 60 canvas units.
    EXPECT_GE(box.z, 540.0f * 0.6f);
    // Six tenths of the width are 324 pixels.
    EXPECT_GE(box.x, 0.0f);
    EXPECT_LE(box.x + box.z, 540.0f);
    // At half a pixel per canvas unit the 60 units come to 30 pixels.
    EXPECT_GE(box.y, 30.0f);
    EXPECT_LE(box.y + box.w, 960.0f - 30.0f);
    for (const DrawnGraphic& graphic : graphics) {
        // A match at position 0 means that the path starts with the dialog's. The slash keeps out
        // a sibling whose name merely begins the same way, and the dialog itself.
        if (graphic.path.rfind(dialog->path + "/", 0) != 0) continue;
        const glm::vec4& part = graphic.rect;
        // One pixel of slack on each side allows for rounding in the layout.
        EXPECT_TRUE(part.x >= box.x - 1.0f && part.y >= box.y - 1.0f &&
                    part.x + part.z <= box.x + box.z + 1.0f && part.y + part.w <= box.y + box.w + 1.0f)
            << graphic.path << " lies inside the dialog";
    }

    const Picture screen = Load(shot);
    ASSERT_EQ(screen.image.width, 540);
    std::set<uint32_t> colours;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.w); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.z); ++x) {
            const glm::vec3 pixel = screen.At(x, y) * 255.0f;
            colours.insert(static_cast<uint32_t>(pixel.r) << 16 | static_cast<uint32_t>(pixel.g) << 8 |
                           static_cast<uint32_t>(pixel.b));
        }
    }
    // Counts exact colours over the whole box. A panel that came up without its contents would
    // show little more than its own sprite and fail here.
    EXPECT_GT(colours.size(), 200u) << "tiles, coins, words and buttons, not a blank box";
    // Half a pixel per canvas unit: the panel sprite's body starts 16 units in from the sides and ends 26
    // units above its bottom, its corners rounded with a radius of 48; nine-slicing keeps those sizes.
    const float scale = 0.5f;
    // The body ends 26 * 0.5 = 13 pixels above the sprite's rectangle; both samples are taken just
    // above that edge.
    const int bottom = static_cast<int>(box.y + box.w - 26.0f * scale);
    const glm::vec3 bottomMiddle = screen.At(static_cast<int>(box.x + box.z / 2.0f), bottom - 4);
    // Two pixels in from the body's left and bottom edges. The corner's radius is 48 * 0.5 = 24
    // pixels, so this point is 22 * 1.41 = 31 pixels from the arc's centre, outside the panel, and
    // shows the dimmed screen. A panel stretched whole instead of sliced would distort that
    // corner.
    const glm::vec3 bottomCorner = screen.At(static_cast<int>(box.x + 16.0f * scale) + 2, bottom - 2);
    EXPECT_GT(Luma(bottomMiddle), 0.85f) << "the panel's white reaches down to its bottom edge";
    EXPECT_LT(Luma(bottomCorner), 0.6f) << "its corner is cut round";
    // The header shows its tint over the panel's top (away from its icon, title and close button).
    const glm::vec3 headerPixel = screen.At(static_cast<int>(header->rect.x + header->rect.z * 0.2f),
                                            static_cast<int>(header->rect.y + 12.0f));
    // The length takes all three channels together, so a small error in each adds up. The expected
    // tint comes from the dump and is not written down here.
    EXPECT_LT(glm::length(headerPixel - glm::vec3(header->color)), 0.12f)
        << "header " << headerPixel.r << " " << headerPixel.g << " " << headerPixel.b;
    // Around the dialog the game is dimmed.
    EXPECT_LT(Luma(screen.At(4, 950)), 0.4f);
}

// The two sizes lie on either side of the canvas's 9:16 shape: 540 x 1200 is taller, 600 x 800 is
// wider. In one the width limits the scale, in the other the height.
TEST(RenderTest, TheRunScreensHeartsAndGoldSitInsideTheSafeAreaOnTallAndWideScreens) {
    const struct {
        int width;
        int height;
    } screens[] = {{540, 1200}, {600, 800}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const testsupport::ScratchFolder folder;
        const std::filesystem::path shot = folder.Path() / "run.png";
        const testsupport::GameRun run = testsupport::RunGame(
            // The ready face, which shows the gold as well as the hearts.
            "until panels.GamePanel=true 30\nstep 90\nscreenshot " + shot.string() + "\ndump\n",
            "--render --screen " + std::to_string(width) + "x" + std::to_string(height) +
                " --set ads.fill=false --set store.presetAccount=true");
        ASSERT_EQ(run.exitCode, 0) << (run.answers.empty() ? "no answer" : run.answers.back().dump());
        std::vector<DrawnGraphic> graphics;
        for (const nlohmann::json& answer : run.answers) {
            if (answer.value("command", std::string()) != "dump") continue;
            for (const nlohmann::json& root : answer["objects"]) CollectGraphics(root, graphics);
        }
        const Picture screen = Load(shot);
        ASSERT_EQ(screen.image.width, width);
        // The canvas is at least 1080 x 1920 units; the safe bands are 60 units at the top and bottom.
        const float pixelsPerUnit =
            std::min(static_cast<float>(width) / 1080.0f, static_cast<float>(height) / 1920.0f);
        // At 540 x 1200 the scale is min(0.5, 0.625) = 0.5 and the band 30 pixels. At 600 x 800 it
        // is min(0.556, 0.417) = 0.417 and the band 25 pixels.
        const float band = 60.0f * pixelsPerUnit;
        std::vector<glm::vec4> hearts;
        int coins = 0;
        for (const DrawnGraphic& graphic : graphics) {
            // The prefix accepts any heart sprite; whether it is a full one is decided by the
            // colour sampled below.
            const bool heart = graphic.atlas == "Game" && graphic.sprite.rfind("Start_Heart_", 0) == 0;
            const bool coin = graphic.atlas == "Common" && graphic.sprite == "Icon_Gold";
            if (!heart && !coin) continue;
            const glm::vec4& box = graphic.rect;
            EXPECT_GE(box.x, 0.0f) << graphic.path;
            EXPECT_LE(box.x + box.z, static_cast<float>(width)) << graphic.path;
            EXPECT_GE(box.y, band) << graphic.path << " keeps out of the top band";
            EXPECT_LT(box.y + box.w, static_cast<float>(height) / 3.0f)
                << graphic.path << " sits in the top bar";
            // Four tenths of 96 units: about 19 pixels on the tall screen and 16 on the wide one.
            EXPECT_GE(std::min(box.z, box.w), 96.0f * pixelsPerUnit * 0.4f)
                << graphic.path << " is big enough to read";
            // Sampled slightly below the centre, at 55 percent of the height. The point has to hit
            // the drawn shape, since a transparent spot would show the scene behind it.
            const glm::vec3 middle =
                screen.At(static_cast<int>(box.x + box.z / 2.0f), static_cast<int>(box.y + box.w * 0.55f));
            if (heart) {
                hearts.push_back(box);
                EXPECT_GT(middle.r, 0.7f) << graphic.path << " shows a full red heart";
                EXPECT_LT(middle.g, 0.5f) << graphic.path;
            } else {
                ++coins;
                EXPECT_GT(middle.r, 0.7f) << graphic.path << " shows a gold coin";
                // Much green beside the red and little blue makes gold; the heart's check asks for
                // less green.
                EXPECT_GT(middle.g, 0.45f) << graphic.path;
                EXPECT_LT(middle.b, 0.4f) << graphic.path;
            }
        }
        EXPECT_EQ(hearts.size(), 3u) << "a full run starts with three hearts";
        EXPECT_GE(coins, 1);
        for (size_t i = 0; i < hearts.size(); ++i) {
            // Each pair is compared once. Hearts stacked on one spot would pass the checks above,
            // and only this one tells them apart.
            for (size_t j = i + 1; j < hearts.size(); ++j) EXPECT_FALSE(Overlap(hearts[i], hearts[j]));
        }
    }
}

// Hue in degrees and saturation (0..1) of a colour.
glm::vec2 HueAndSaturation(const glm::vec3& colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    const float low = std::min({colour.r, colour.g, colour.b});
    // Grey, white and black have no hue. Returning here also keeps the divisions by span and by
    // high away from zero.
    if (high <= 0.0f || high == low) return {0.0f, 0.0f};
    const float span = high - low;
    // The largest channel picks the sector, and the other two give the place within it, in units
    // of 60 degrees. For (1, 0, 0.5) red leads: (0 - 0.5) / 1 = -0.5.
    float hue = high == colour.r   ? std::fmod((colour.g - colour.b) / span, 6.0f)
                : high == colour.g ? (colour.b - colour.r) / span + 2.0f
                                   : (colour.r - colour.g) / span + 4.0f;
    // std::fmod keeps the sign, so reds that lean to blue come out negative. The -0.5 above
    // becomes 5.5, which is 330 degrees.
    if (hue < 0.0f) hue += 6.0f;
    return {hue * 60.0f, span / high};
}

// Two game processes share one data folder: the first plays and gives up a run, the second opens
// the shop and photographs each skin. The body colour expected for a skin is read from its
// material file, and the pixels of the model are compared with it by hue and saturation, since
// shading changes only their brightness much.
TEST(RenderTest, TheShopPreviewShowsEachSkinInItsOwnColoursAndShading) {
    const testsupport::ScratchFolder folder;
    // Both runs must get this same folder, or the second would start as a new player again.
    const std::string data = "--data " + (folder.Path() / "data").string();
    // One run given up, so the next start is a returning player's: the menu, without a track or its light.
    const testsupport::GameRun once = testsupport::RunGame(
        "wait 5\nuntil panels.LoadingPanel=false 30\nuntil panels.GamePanel=true 30\ngame start\nstep 9\n"
        "game end\nuntil panels.CelebratePanel=true 30\n",
        data);
    ASSERT_EQ(once.exitCode, 0) << once.answers.back().dump();
    const std::string rows = "Game/UIRoot/SecondLayer/ShopPanel/ListBg/ShopList/Content/ShopItem";
    std::string script = "wait 5\nuntil panels.LoadingPanel=false 30\nshop open\n";
    // The first three rows hold skins 1 to 3.
    for (int skin = 1; skin <= 3; ++skin) {
        // Rows count from 0 and skins from 1, so skin 1 is ShopItem0. The 30 frames let the
        // preview follow the click before the picture is taken.
        script += "click " + rows + std::to_string(skin - 1) + "\nstep 30\nscreenshot " +
                  (folder.Path() / (std::to_string(skin) + ".png")).string() + "\n";
    }
    const testsupport::GameRun run = testsupport::RunGame(script, data + " --render");
    ASSERT_EQ(run.exitCode, 0) << run.answers.back().dump();

    for (int skin = 1; skin <= 3; ++skin) {
        SCOPED_TRACE("skin " + std::to_string(skin));
        const engine::Result<std::string> material =
            engine::ReadWholeFile(std::filesystem::path(LUMATREK_BUILD_DIR) / "data/Resources/Materials" /
                                  ("Player" + std::to_string(skin) + "Body.json"));
        ASSERT_TRUE(material) << material.Error();
        // Taking the colour from the built material keeps the test in step when a skin is
        // recoloured.
        const glm::vec2 body = HueAndSaturation(glm::vec3(
            *engine::ParseColor(nlohmann::json::parse(material.Value())["color"].get<std::string>())));
        const Picture shot = Load(folder.Path() / (std::to_string(skin) + ".png"));
        // The model stands over the list, on a dark backdrop.
        int model = 0;
        int inBodyColour = 0;
        float darkest = 1.0f;
        float brightest = 0.0f;
        for (int y = 120; y < 460; ++y) {
            for (int x = 100; x < 440; ++x) {
                const glm::vec3 pixel = shot.At(x, y);
                // The brightest channel separates the model from its backdrop: a pixel with no
                // channel at 0.3 or above counts as backdrop.
                if (std::max({pixel.r, pixel.g, pixel.b}) < 0.3f) continue;
                ++model;
                const glm::vec2 seen = HueAndSaturation(pixel);
                // Hue is a circle, so the plain difference misleads near red: 355 against 5 gives
                // 350, and the remainder turns that into -10, a gap of 10 degrees.
                const float hueGap = std::abs(std::remainder(seen.x - body.x, 360.0f));
                // The saturation limit keeps out greys and washed-out pixels, whose hue may agree
                // by chance.
                if (hueGap > 20.0f || seen.y < 0.6f * body.y) continue;
                ++inBodyColour;
                darkest = std::min(darkest, std::max({pixel.r, pixel.g, pixel.b}));
                brightest = std::max(brightest, std::max({pixel.r, pixel.g, pixel.b}));
            }
        }
        ASSERT_GT(model, 4000) << "the model is drawn";
        // A third is enough, since the model also has parts in other colours.
        EXPECT_GT(inBodyColour, model / 3)
            << "of " << model << " pixels, in the body's hue " << body.x << " and saturation " << body.y;
        // Both extremes come from pixels in the body's colour only. If there were none, the
        // starting values would give 0 - 1 = -1 and fail as well.
        EXPECT_GT(brightest - darkest, 0.15f) << "its faces are shaded apart";
    }
}

// The game is started without --render here, so the command must answer with an error and leave no
// file behind.
TEST(RenderTest, AScreenshotNeedsSomethingThatDraws) {
    const testsupport::ScratchFolder folder;
    const testsupport::GameRun run =
        testsupport::RunGame("screenshot " + (folder.Path() / "a.png").string() + "\n");
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_EQ(run.answers[0]["ok"], false);
    EXPECT_EQ(run.answers[0]["error"], "screenshot needs a window or --headless --render");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "a.png"));
}

}  // namespace
