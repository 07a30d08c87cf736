// The sprite atlases the content build draws: every sprite the screens look up is in its atlas, drawn
// (not an empty rectangle) in a texture of the size its index gives, the nine-slice chrome carries its
// borders, and two builds from the same sources give the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/PngFile.h"
#include "engine/resources/SpriteAtlas.h"
#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace testsupport {
namespace {

// Checks the atlases in two ways: two tests load the finished ones from the build folder through
// the engine, and one runs the art script twice and compares what it writes. The sprite names come
// from a fixed list and, for the song and player icons, from the source tables, so a new table row
// is checked without a change here. The tests that load atlases need the content build to have run
// before them.
const std::filesystem::path kSource = LUMATREK_SOURCE_DIR;
const std::filesystem::path kBuilt = std::filesystem::path(LUMATREK_BUILD_DIR) / "data/Resources";

// Used twice: these names are looked up in Common like the other sprites, and they must also carry
// borders.
const std::vector<std::string> kSliced = {"Panel_Bg", "Panel_Header", "Btn_Yellow", "Btn_Green", "Btn_Blue",
                                          "Btn_Pink", "Btn_Grey",     "Bar_Bg",     "Bar_Fill",  "Row_Bg",
                                          "Tab_On",   "Tab_Off",      "Tile_Bg",    "Mask_Round"};

// Atlas -> the sprite names the screens use with it.
std::map<std::string, std::vector<std::string>> NamedSprites() {
    // Starting from the sliced names means that a sprite added there is looked up without being
    // listed again.
    std::vector<std::string> common = kSliced;
    for (const char* icon : {"Icon_Gold",      "Icon_Heart", "Icon_HeartEmpty", "Icon_Star",
                             "Icon_StarEmpty", "Icon_Lock",  "Icon_Ad",         "Icon_Fav",
                             "Icon_FavEmpty",  "Icon_Skin",  "Icon_Scene",      "Icon_Settings",
                             "Icon_Sound",     "Icon_Music", "Icon_Vibrate",    "Icon_Close",
                             "Icon_Back",      "Icon_Pause", "Icon_Play",       "Icon_Stop",
                             "Icon_Calendar",  "Icon_Hand",  "Icon_Disc",       "Icon_Replay",
                             "Icon_Next",      "Icon_Home",  "Icon_Check",      "Icon_Privacy",
                             "Icon_Rate",      "Icon_Shop",  "Icon_Music_Note", "Logo",
                             "Age_Badge",      "Glow",       "Circle",          "Ring"})
        common.emplace_back(icon);
    // The keys also serve as the list of atlases: the other tests loop over them and derive the
    // expected file count from them. SongIcon and Player stay empty here because their names
    // depend on the tables.
    return {
        {"Common", common},
        {"Game",
         {"Start_Star_001a", "Start_Star_001b", "Start_Heart_001a", "Start_Heart_001b", "End_Star_001a",
          "End_Star_001b"}},
        {"Setting", {"GameSetting_Dot_001", "GameSetting_Dot_002", "Rate_Star_001a", "Rate_Star_001b"}},
        {"Song",
         {"Home_001a", "Home_001b", "Shop_001a", "Shop_001b", "New", "Hot", "easy", "normal", "hard", "Easy",
          "Normal", "Hard", "Star_001a", "Star_001b", "Heart_001a", "Heart_001b"}},
        {"SongIcon", {}},
        {"Player", {}},
    };
}

// The values of one column of a source table (header row first).
std::vector<std::string> Column(const std::string& table, const std::string& column) {
    // Cells are split at every comma, with no handling of quotes, so a quoted cell with a comma in
    // it would shift the columns after it.
    std::ifstream file(kSource / "content/tables" / (table + ".csv"));
    std::string line;
    std::getline(file, line);
    std::vector<std::string> header;
    std::stringstream headerCells(line);
    for (std::string cell; std::getline(headerCells, cell, ',');) header.push_back(cell);
    const auto at = std::find(header.begin(), header.end(), column);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. After a miss
    // the index equals the header's length, so rows no longer than the header add nothing.
    EXPECT_NE(at, header.end()) << table << " has no column " << column;
    std::vector<std::string> values;
    while (std::getline(file, line)) {
        // With Windows line ends a blank line still holds a carriage return.
        if (line.empty() || line == "\r") continue;
        std::stringstream cells(line);
        std::vector<std::string> row;
        for (std::string cell; std::getline(cells, cell, ',');) row.push_back(cell);
        const auto index = static_cast<size_t>(at - header.begin());
        // Splitting yields no cell after a trailing comma: "a,b," gives two cells, not three. A
        // row that ends before the column is left out, so there can be fewer values than rows.
        if (index < row.size()) values.push_back(row[index]);
    }
    return values;
}

class AtlasesTest : public ::testing::Test {
protected:
    // The root has to be set before the first atlas is loaded, as atlases are found through these
    // resources.
    AtlasesTest() { engine.GetResources().SetRoot(kBuilt); }
    std::shared_ptr<const engine::SpriteAtlas> Atlas(const std::string& name) {
        engine::Result<std::shared_ptr<const engine::SpriteAtlas>> atlas =
            engine::SpriteAtlas::Load(engine.GetResources(), name);
        // A failed load is reported here with its reason and gives null, so callers assert on the
        // pointer before they use it.
        EXPECT_TRUE(atlas) << atlas.Error();
        return atlas ? std::move(atlas).Value() : nullptr;
    }
    // GoogleTest builds a new fixture for every test, so no loaded resources carry over in this
    // engine.
    engine::Engine engine;
};

TEST_F(AtlasesTest, EverySpriteTheScreensNameIsInItsAtlas) {
    std::map<std::string, std::vector<std::string>> wanted = NamedSprites();
    // Replaces the empty lists with the icons the tables name.
    wanted["SongIcon"] = Column("song", "icon");
    wanted["Player"] = Column("player", "icon");
    // An empty column would let the loop below pass without looking up a single icon.
    EXPECT_FALSE(wanted["SongIcon"].empty());
    EXPECT_FALSE(wanted["Player"].empty());
    for (const auto& [atlasName, sprites] : wanted) {
        const std::shared_ptr<const engine::SpriteAtlas> atlas = Atlas(atlasName);
        ASSERT_NE(atlas, nullptr) << atlasName;
        for (const std::string& sprite : sprites)
            EXPECT_TRUE(atlas->Find(sprite).has_value()) << atlasName << "/" << sprite;
    }
    const std::shared_ptr<const engine::SpriteAtlas> common = Atlas("Common");
    ASSERT_NE(common, nullptr);
    for (const std::string& sprite : kSliced) {
        const std::optional<engine::SpriteRef> found = common->Find(sprite);
        ASSERT_TRUE(found.has_value()) << sprite;
        EXPECT_TRUE(found->HasBorder()) << sprite << " is nine-sliced";
        // Both borders of an axis leave some middle to stretch.
        EXPECT_LT(found->border.x + found->border.z, found->size.x) << sprite;
        EXPECT_LT(found->border.y + found->border.w, found->size.y) << sprite;
    }
    // The counter-check: a plain icon has no border, so HasBorder does not simply hold for
    // everything.
    EXPECT_FALSE(common->Find("Icon_Gold")->HasBorder());
}

TEST_F(AtlasesTest, EachSpriteIsDrawnInATextureOfTheIndexedSize) {
    // Just the atlas names matter here; the sprites to check come from the index itself, so
    // unlisted ones are covered too.
    for (const auto& [atlasName, unused] : NamedSprites()) {
        const std::shared_ptr<const engine::SpriteAtlas> atlas = Atlas(atlasName);
        ASSERT_NE(atlas, nullptr) << atlasName;
        EXPECT_EQ(atlas->TexturePath(), "Atlas/" + atlasName + ".png");
        engine::Result<engine::PixelImage> texture = engine::ReadPng(kBuilt / atlas->TexturePath());
        ASSERT_TRUE(texture) << texture.Error();
        const engine::PixelImage& image = texture.Value();
        EXPECT_EQ(image.width, atlas->Width()) << atlasName;
        EXPECT_EQ(image.height, atlas->Height()) << atlasName;
        std::map<std::string, std::string> seen;
        for (const auto& [name, rect] : atlas->Sprites()) {
            // Counts the pixels with an alpha above 32 of 255. Pixels lie row by row with four
            // bytes each, alpha last: in a texture 256 wide, the alpha of x 2, y 1 is byte (1 *
            // 256 + 2) * 4 + 3 = 1035.
            size_t visible = 0;
            for (int y = rect.y; y < rect.y + rect.height; ++y) {
                for (int x = rect.x; x < rect.x + rect.width; ++x)
                    visible += image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                                           static_cast<size_t>(x)) *
                                              4 +
                                          3] > 32;
            }
            const size_t area = static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height);
            // More than an eighth must be visible: for a 64 x 64 sprite, over 512 of its 4096
            // pixels. Thin shapes such as rings leave much of their rectangle empty.
            EXPECT_GT(visible, area / 8) << atlasName << "/" << name << " shows something";
            // The outermost pixel ring is see-through or the sprite's own: nothing of a neighbour.
            EXPECT_GE(rect.x, 1) << atlasName << "/" << name;
            EXPECT_GE(rect.y, 1) << atlasName << "/" << name;
        }
    }
}

TEST_F(AtlasesTest, TheSameSourcesGiveTheSameBytes) {
    const ScratchFolder first;
    const ScratchFolder second;
    for (const ScratchFolder* folder : {&first, &second}) {
        // The -B flag keeps Python from writing bytecode into the source tree, and 2>&1 brings the
        // script's errors into the output shown on failure.
        const CommandRun run = RunCommand("python3 -B '" + (kSource / "content/art/build.py").string() +
                                          "' --tables '" + (kSource / "content/tables").string() +
                                          "' --out '" + folder->Path().string() + "' 2>&1");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(first.Path() / "Atlas")) {
        std::ifstream a(entry.path(), std::ios::binary);
        // A file the second build did not write reads as empty here and so differs from the first
        // one's bytes.
        std::ifstream b(second.Path() / "Atlas" / entry.path().filename(), std::ios::binary);
        std::stringstream bytesA, bytesB;
        bytesA << a.rdbuf();
        bytesB << b.rdbuf();
        EXPECT_EQ(bytesA.str(), bytesB.str()) << entry.path().filename();
        ++files;
    }
    // Six atlases make twelve files. The count also catches an empty folder, for which the loop
    // compares nothing.
    EXPECT_EQ(files, NamedSprites().size() * 2) << "an index and a texture for each atlas";
}

}  // namespace
}  // namespace testsupport
