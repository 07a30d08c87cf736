/*
 * Checks the table file format: an encoded table, a check record appended to it, and encryption
 * over both. Sealing must leave the table bytes untouched at the front, and opening must refuse a
 * file that was altered or that has no check record.
 */
#include "src/config/TableFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/config/SongConfigure.h"
#include "support/GameFixture.h"

namespace {

using lumatrek::SongConfigure;

class TableFileTest : public testsupport::GameFixture {
protected:
    const std::vector<SongConfigure> songs{
        {{}, 1001, "晨光", "轻快", "new", "Song_1001", "简单", 0, 0, 1, 1, 12},
        {{}, 1002, "Night Drive", "steady", "null", "Song_1002", "普通", 1, 120, 0, -1, 15}};
};

TEST_F(TableFileTest, TheStreamKeepsItsLayoutAndItsCheckRecordFollowsIt) {
    const std::vector<uint8_t> stream = lumatrek::EncodeTable(songs).Value();
    const std::vector<uint8_t> sealed = lumatrek::SealTableStream(stream);
    ASSERT_GT(sealed.size(), stream.size());
    EXPECT_TRUE(std::equal(stream.begin(), stream.end(), sealed.begin()))
        << "a reader that stops after the last record sees the stream it always saw";
    // The check record starts with a two-byte length of 6, the name "sha256" and a two-byte length
    // of 32, the size of a SHA-256 digest in bytes. That makes 2 + 6 + 2 = 10 bytes before the
    // digest.
    const std::vector<uint8_t> head(sealed.begin() + static_cast<std::ptrdiff_t>(stream.size()),
                                    sealed.begin() + static_cast<std::ptrdiff_t>(stream.size()) + 10);
    EXPECT_EQ(head, (std::vector<uint8_t>{0, 6, 's', 'h', 'a', '2', '5', '6', 0, 32}));

    const auto table = lumatrek::OpenTableFile<SongConfigure>(lumatrek::MakeTableFile(songs).Value());
    ASSERT_TRUE(table) << table.Error();
    EXPECT_EQ(table.Value().Find(1002)->songName, "Night Drive");
}

TEST_F(TableFileTest, EverySingleBitFlipOfAFileIsRefused) {
    const std::vector<uint8_t> file = lumatrek::MakeTableFile(songs).Value();
    size_t loaded = 0;
    for (size_t bit = 0; bit < file.size() * 8; ++bit) {
        std::vector<uint8_t> flipped = file;
        // Bit 13, for example, is in byte 13 / 8 = 1 with mask 1 << 5 = 32. Each pass starts from
        // a fresh copy, so exactly one bit differs.
        flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        if (lumatrek::OpenTableFile<SongConfigure>(flipped)) ++loaded;
    }
    EXPECT_EQ(loaded, 0u) << "of " << file.size() * 8 << " flips";
}

TEST_F(TableFileTest, AStreamWithoutItsCheckRecordIsRefused) {
    // Encrypted but never sealed, so the records themselves decode and only the missing check
    // record can cause the refusal.
    const std::vector<uint8_t> unsealed = lumatrek::GameTools::Encrypt(lumatrek::EncodeTable(songs).Value());
    const auto table = lumatrek::OpenTableFile<SongConfigure>(unsealed);
    EXPECT_EQ(table.Error(), "the table file is damaged (no check record after the records)");
}

}  // namespace
