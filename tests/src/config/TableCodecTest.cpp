/*
 * Checks the byte format of configuration tables at two levels: a single record turned into bytes
 * and back through its field list, and a whole table made of a count followed by records. A
 * hand-built stream serves as the reference, and its count, length and tail are then varied to
 * show what decoding refuses. Decoding is all or nothing: missing or leftover bytes give an error
 * in place of a table.
 */
#include "src/config/TableCodec.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/config/ByteSerialize.h"
#include "src/config/PlayerConfigure.h"
#include "src/config/SceneConfigure.h"

namespace {

using lumatrek::BytesConverter;
using lumatrek::ByteSerialize;
using lumatrek::SceneConfigure;

// Every value type of the byte format, and one that it does not know.
struct AllTypes {
    int32_t id = 0;
    int16_t small = 0;
    int64_t big = 0;
    uint8_t byte = 0;
    bool flag = false;
    float ratio = 0;
    double precise = 0;
    std::string text;
    std::vector<int32_t> ints;
    std::vector<int16_t> shorts;
    std::vector<float> floats;
    std::vector<double> doubles;
    std::vector<std::string> texts;
    std::vector<uint8_t> bytes;
    std::vector<bool> flags;
    // The default {{9}} is a marker: a reader that skips this type leaves it standing, so a record
    // written with {{1, 2}} comes back with {{9}}.
    std::vector<std::vector<int32_t>> unknown{{9}};
    static constexpr auto fields = std::make_tuple(
        engine::Field("id", &AllTypes::id), engine::Field("small", &AllTypes::small),
        engine::Field("big", &AllTypes::big), engine::Field("byte", &AllTypes::byte),
        engine::Field("flag", &AllTypes::flag), engine::Field("ratio", &AllTypes::ratio),
        engine::Field("precise", &AllTypes::precise), engine::Field("text", &AllTypes::text),
        engine::Field("ints", &AllTypes::ints), engine::Field("shorts", &AllTypes::shorts),
        engine::Field("floats", &AllTypes::floats), engine::Field("doubles", &AllTypes::doubles),
        engine::Field("texts", &AllTypes::texts), engine::Field("bytes", &AllTypes::bytes),
        engine::Field("flags", &AllTypes::flags), engine::Field("unknown", &AllTypes::unknown));
    // Compares every member, the skipped one included, which is why the round trip has to reset
    // that member in its expected record.
    bool operator==(const AllTypes&) const = default;
};

std::vector<uint8_t> SceneTableOfOne() {
    // Big-endian layout: a two-byte count of 1, two four-byte integers that are both 2, and a
    // two-byte text length of 0x0D, which is the 13 characters of the path. The colour index 1
    // follows the text as four bytes.
    std::vector<uint8_t> bytes{0x00, 0x01, 0, 0, 0, 2, 0, 0, 0, 2, 0x00, 0x0D};
    for (const char c : std::string("Scenes/Scene2")) bytes.push_back(static_cast<uint8_t>(c));
    bytes.insert(bytes.end(), {0, 0, 0, 1});
    return bytes;
}

TEST(ByteSerializeTest, EveryFieldTypeRoundTripsAndUnknownTypesAreSkippedBothWays) {
    // Values sit where a wrong width or sign would show: -4000000000 does not fit in 32 bits, 250
    // is above the signed byte limit of 127, and 0.1 comes back equal only if the full double is
    // kept.
    AllTypes record{7,       -3,   -4000000000LL, 250,   true,      1.25f,    0.1,           "歌名",
                    {1, -1}, {-2}, {0.5f},        {2.5}, {"a", ""}, {0, 255}, {true, false}, {{1, 2}}};
    const std::optional<std::vector<uint8_t>> body = ByteSerialize::SerializeObject(record);
    ASSERT_TRUE(body);
    BytesConverter converter(*body, 0);
    const AllTypes back = ByteSerialize::DeserializationBytes<AllTypes>(converter);
    EXPECT_FALSE(converter.Failed());
    // Reading must end exactly at the end of the body. If the writer gave the unknown type any
    // bytes while the reader skipped it, the index would stop short.
    EXPECT_EQ(converter.StartIndex(), static_cast<int32_t>(body->size()));
    AllTypes expected = record;
    expected.unknown = {{9}};
    EXPECT_EQ(back, expected);
}

TEST(ByteSerializeTest, EmptyArraysReadBackEmpty) {
    const lumatrek::PlayerConfigure skin{{}, 3, "Runner", "icon", 0, 0, "Players/Runner", {}};
    const std::vector<uint8_t> body = *ByteSerialize::SerializeObject(skin);
    BytesConverter converter(body, 0);
    EXPECT_TRUE(ByteSerialize::DeserializationBytes<lumatrek::PlayerConfigure>(converter).arr.empty());
}

TEST(TableCodecTest, DecodesTheSceneExampleAndEncodesItBack) {
    const auto table = lumatrek::DecodeTable<SceneConfigure>(SceneTableOfOne());
    ASSERT_TRUE(table) << table.Error();
    ASSERT_EQ(table.Value().Count(), 1u);
    const SceneConfigure* scene = table.Value().Find(2);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->templatePath, "Scenes/Scene2");
    EXPECT_EQ(scene->colorIndex, 1);
    // Encoding is compared byte for byte with the hand-built stream, so a change that keeps both
    // directions consistent but alters the layout still fails here.
    EXPECT_EQ(lumatrek::EncodeTable(std::vector<SceneConfigure>{*scene}).Value(), SceneTableOfOne());
}

TEST(TableCodecTest, CountsOfZeroOrLessHoldNoRecordsAndLeftoverBytesFailTheTable) {
    // 0xFF 0xFF read as a signed 16-bit count is -1. With nothing behind it, such a count gives an
    // empty table, not an error.
    for (const std::vector<uint8_t>& bytes :
         {std::vector<uint8_t>{0x00, 0x00}, std::vector<uint8_t>{0xFF, 0xFF}}) {
        const auto table = lumatrek::DecodeTable<SceneConfigure>(bytes);
        ASSERT_TRUE(table);
        EXPECT_EQ(table.Value().Count(), 0u);
    }
    // A damaged count (0 or less, or too small) leaves records unread: the stream is not a table.
    std::vector<uint8_t> zeroThenKilobyte{0x00, 0x00};
    // Two count bytes plus 1024 bytes of filler make 1026, and the error reports only the 1024
    // that follow the count.
    zeroThenKilobyte.resize(1026, 0x41);
    std::vector<uint8_t> extra = SceneTableOfOne();
    extra.insert(extra.end(), {9, 9, 9});
    // The three streams have counts of -1, 0 and 1. The last one decodes its single record
    // properly and still fails because of the 3 bytes behind it.
    const std::pair<std::vector<uint8_t>, const char*> leftovers[] = {
        {{0xFF, 0xFF, 1, 2}, "2 bytes after the last record"},
        {zeroThenKilobyte, "1024 bytes after the last record"},
        {extra, "3 bytes after the last record"},
    };
    for (const auto& [bytes, reason] : leftovers) {
        EXPECT_EQ(lumatrek::DecodeTable<SceneConfigure>(bytes).Error(), reason);
    }
}

TEST(TableCodecTest, RepeatedKeyReplacesTheEarlierRecordInItsPlace) {
    // The third record has key 1 again, so it takes over position 0: the table becomes (1, "c"),
    // (2, "b") with a count of 2.
    const std::vector<SceneConfigure> scenes{{{}, 1, "a", 1}, {{}, 2, "b", 2}, {{}, 1, "c", 3}};
    const auto table = lumatrek::DecodeTable<SceneConfigure>(lumatrek::EncodeTable(scenes).Value());
    ASSERT_TRUE(table);
    ASSERT_EQ(table.Value().Count(), 2u);
    EXPECT_EQ(table.Value().Entries()[0].second.templatePath, "c");
    EXPECT_EQ(table.Value().Entries()[1].first, 2);
}

TEST(TableCodecTest, TruncatedStreamOrTooLargeCountFailsTheWholeTable) {
    const std::vector<uint8_t> whole = SceneTableOfOne();
    // Lengths 0 and 1 cut the count itself, 6 stops after the first four-byte integer, and the
    // last one drops the final byte of the colour index.
    for (size_t length : {size_t{0}, size_t{1}, size_t{6}, whole.size() - 1}) {
        EXPECT_EQ(lumatrek::DecodeTable<SceneConfigure>(std::span(whole).first(length)).Error(),
                  "字节数组不足")
            << length;
    }
    std::vector<uint8_t> badCount = whole;
    // The low byte of the count now promises two records while the bytes hold one, so reading the
    // second runs past the end.
    badCount[1] = 2;
    EXPECT_FALSE(lumatrek::DecodeTable<SceneConfigure>(badCount));
}

}  // namespace
