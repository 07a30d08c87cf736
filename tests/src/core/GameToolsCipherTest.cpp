/*
 * Checks DES in CBC mode at two levels. DesCbcEncipher and DesCbcDecipher take the key and vector
 * as arguments and accept whole blocks only. GameTools::Encrypt and Decrypt read both from the
 * engine settings, pad the input to whole blocks, and come in a byte form and a base64 text form.
 * Refused input gives a result that tests false, and the fixture captures the log to check what is
 * reported.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "src/core/Common.h"
#include "src/core/DesCbc.h"
#include "src/core/GameTools.h"
#include "support/LogCapture.h"

namespace {

using lumatrek::GameTools;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Takes two digits per byte; the i + 1 bound drops an odd digit at the end.
std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

class CipherTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // Must follow engine, since it is initialised from the engine's log.
    testsupport::LogCapture capture{engine.GetLog()};
};

TEST(DesCbcTest, EnciphersTheFips81CbcExample) {
    const lumatrek::DesBlock key{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
    const lumatrek::DesBlock iv{0x12, 0x34, 0x56, 0x78, 0x90, 0xab, 0xcd, 0xef};
    const std::vector<uint8_t> expected = FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    // The text is 24 characters, exactly three blocks, so the cipher is 24 bytes as well.
    EXPECT_EQ(lumatrek::DesCbcEncipher(key, iv, Bytes("Now is the time for all ")), expected);
    EXPECT_EQ(lumatrek::DesCbcDecipher(key, iv, expected), Bytes("Now is the time for all "));
    // Seven bytes do not fill a block, and this level refuses them instead of padding.
    EXPECT_FALSE(lumatrek::DesCbcEncipher(key, iv, Bytes("seven..")));
}

// Every block must chain from the cipher block before it, however long the input.
TEST(DesCbcTest, LongInputsRoundTrip) {
    const lumatrek::DesBlock key{'L', 'u', '7', 'm', 'T', 'r', '3', 'k'};
    const lumatrek::DesBlock iv{'T', 'v', '1', 'm', '0', 'K', 's', '9'};
    std::mt19937 random(7);
    // Each size is a multiple of 8, as these functions require: 8 * 1024 + 8 is 1025 blocks and
    // 87176 is 10897.
    for (const size_t size : {size_t{8}, size_t{8 * 1024 + 8}, size_t{87176}, size_t{1 << 20}}) {
        std::vector<uint8_t> plain(size);
        for (uint8_t& byte : plain) byte = static_cast<uint8_t>(random());
        const std::optional<std::vector<uint8_t>> cipher = lumatrek::DesCbcEncipher(key, iv, plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(lumatrek::DesCbcDecipher(key, iv, *cipher), plain) << size;
    }
}

TEST_F(CipherTest, TextRoundTripsIncludingEmptyAndChinese) {
    for (const std::string& text :
         std::vector<std::string>{"", "a", "12345678", "歌曲 Lumatrek 跑酷", std::string(1000, 'x')}) {
        EXPECT_EQ(GameTools::Decrypt(GameTools::Encrypt(text)), text) << text;
    }
}

TEST_F(CipherTest, PaddingAlwaysAddsOneToEightBytes) {
    // Input that already fills its blocks gains a whole block of padding, so 7 bytes give 8 but 8
    // give 16. The 8 bytes made from an empty text become 12 base64 characters, the last of them a
    // filler.
    EXPECT_EQ(GameTools::Encrypt(std::vector<uint8_t>{}).size(), 8u);
    EXPECT_EQ(GameTools::Encrypt(Bytes("1234567")).size(), 8u);
    EXPECT_EQ(GameTools::Encrypt(Bytes("12345678")).size(), 16u);
    const std::string empty = GameTools::Encrypt(std::string());
    EXPECT_EQ(empty.size(), 12u);
    EXPECT_TRUE(empty.ends_with("="));
}

TEST_F(CipherTest, TextFormIsBase64OfByteForm) {
    const std::string text = "存档 {\"gold\": 40}";
    const std::vector<uint8_t> cipher = GameTools::Encrypt(Bytes(text));
    const std::string base64 = GameTools::Encrypt(text);
    // The text is 19 bytes, padded to 24; base64 turns each started group of three into four
    // characters, which gives 32.
    EXPECT_EQ(base64.size(), (cipher.size() + 2) / 3 * 4);
    EXPECT_EQ(GameTools::Decrypt(cipher), Bytes(text));
    EXPECT_EQ(GameTools::Decrypt(base64), text);
    EXPECT_EQ(base64.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

TEST_F(CipherTest, DecryptRefusesDamagedInput) {
    const std::string good = GameTools::Encrypt(std::string("hello table"));
    std::string flipped = good;
    // Eleven characters pad to 16 bytes, or 24 base64 characters. Position 18 falls in the last
    // cipher block, so the change spoils the padding while the text stays well-formed base64.
    flipped[flipped.size() - 6] = flipped[flipped.size() - 6] == 'A' ? 'B' : 'A';
    // These cover a foreign character, a line break, a length that is not a multiple of four and a
    // misplaced filler; QUJDRA== is proper base64 but holds 4 bytes, less than a block.
    for (const std::string& bad : {std::string("not base64!"), std::string("QUJD\nREVG"), std::string("QUJ"),
                                   std::string("=QUJ"), std::string("QUJDRA=="), flipped}) {
        EXPECT_FALSE(GameTools::Decrypt(bad)) << bad;
    }
    const std::vector<uint8_t> cipher = GameTools::Encrypt(Bytes("twelve bytes"));
    // The full cipher is 16 bytes, so 12 of them are a block and a half. Empty input is refused
    // too, since even an empty text enciphers to 8 bytes.
    EXPECT_FALSE(GameTools::Decrypt(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 12)));
    EXPECT_FALSE(GameTools::Decrypt(std::vector<uint8_t>{}));
}

TEST_F(CipherTest, KeyAndVectorComeFromTheSettingsAndAreNeverLogged) {
    const std::vector<uint8_t> plain = Bytes("same text");
    const std::vector<uint8_t> withDefault = GameTools::Encrypt(plain);
    // The settings are read again after a change, so the very next Encrypt uses the new key.
    engine.GetSettings().Set("cipher.key", "Other8ch");
    const std::vector<uint8_t> withOther = GameTools::Encrypt(plain);
    EXPECT_NE(withOther, withDefault);
    EXPECT_EQ(GameTools::Decrypt(withOther), plain);
    engine.GetSettings().Set("cipher.key", std::string(lumatrek::Common::DefaultStrKey));
    // A wrong key almost never leaves valid padding; this pair is fixed, so the result is fixed.
    EXPECT_NE(GameTools::Decrypt(withOther), plain);

    engine.GetSettings().Set("cipher.iv", "short");
    // Five characters cannot fill the vector, so the default stands in; the result equals
    // withDefault because the key was set back above.
    EXPECT_EQ(GameTools::Encrypt(plain), withDefault);
    ASSERT_EQ(capture.errors.size(), 1u);
    // The error may name the setting but must not show its value.
    EXPECT_EQ(capture.errors[0].find("short"), std::string::npos);
    EXPECT_NE(capture.errors[0].find("cipher.iv"), std::string::npos);
}

}  // namespace
