#include "src/config/BytesConverter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using lumatrek::BytesConverter;

TEST(BytesConverterTest, ReadsBigEndianValues) {
    const std::vector<uint8_t> bytes{0x3F, 0xC0, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFE, 0x80,
                                     0x01, 0x00, 0x03, 0xE4, 0xBD, 0xA0, 0x00, 0x00, 0x07,
                                     0x01, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    BytesConverter converter(bytes, 0);
    EXPECT_FLOAT_EQ(converter.PopFloat(), 1.5f);
    EXPECT_EQ(converter.PopInt(), -2);
    EXPECT_EQ(converter.PopShort(), static_cast<int16_t>(0x8001));
    EXPECT_EQ(converter.PopString(), "你");
    EXPECT_EQ(converter.PopString(), "");
    EXPECT_EQ(converter.PopByte(), 7);
    EXPECT_TRUE(converter.PopBoolean());
    EXPECT_DOUBLE_EQ(converter.PopDouble(), -2.0);
    EXPECT_FALSE(converter.Failed());
    EXPECT_EQ(converter.StartIndex(), static_cast<int32_t>(bytes.size()));
}

TEST(BytesConverterTest, CountOfZeroOrLessIsAnAbsentArrayWithNothingAfterIt) {
    const std::vector<uint8_t> bytes{0x00, 0x00, 0xFF, 0xFF, 0x00, 0x02, 0x00,
                                     0x00, 0x00, 0x05, 0xFF, 0xFF, 0xFF, 0xFF};
    BytesConverter converter(bytes, 0);
    EXPECT_FALSE(converter.PopIntArr());
    EXPECT_FALSE(converter.PopStringArr());
    EXPECT_EQ(converter.PopIntArr(), (std::vector<int32_t>{5, -1}));
    EXPECT_FALSE(converter.Failed());
}

TEST(BytesConverterTest, ReadsPastTheEndFailAndStayFailed) {
    const std::vector<uint8_t> bytes{0x00, 0x00, 0x00, 0x01, 0x00, 0x20, 'a',
                                     'b',  0x00, 0x03, 0x00, 0x00, 0x00, 0x01};
    {
        BytesConverter atEnd(bytes, static_cast<int32_t>(bytes.size()));
        EXPECT_EQ(atEnd.PopInt(), 0);
        EXPECT_TRUE(atEnd.Failed());
    }
    {
        BytesConverter partial(bytes, static_cast<int32_t>(bytes.size()) - 2);
        EXPECT_EQ(partial.PopInt(), 0);
        EXPECT_TRUE(partial.Failed());
        EXPECT_EQ(partial.PopShort(), 0);
    }
    {
        BytesConverter shortText(bytes, 4);
        EXPECT_EQ(shortText.PopString(), "");
        EXPECT_TRUE(shortText.Failed());
    }
    {
        BytesConverter shortArray(bytes, 8);
        EXPECT_FALSE(shortArray.PopIntArr());
        EXPECT_TRUE(shortArray.Failed());
    }
}

TEST(BytesConverterTest, WritersMatchTheReaders) {
    std::vector<uint8_t> bytes;
    const auto add = [&](const std::vector<uint8_t>& part) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    };
    add(BytesConverter::GetBytes(int32_t{-2}));
    add(BytesConverter::GetBytes(int64_t{-3}));
    add(BytesConverter::GetBytes(1.5f));
    add(BytesConverter::GetBytes(false));
    add(BytesConverter::GetBytes(uint8_t{200}));
    add(*BytesConverter::GetBytes("歌"));
    add(*BytesConverter::GetBytes(std::vector<int16_t>{-1, 2}));
    add(*BytesConverter::GetBytes(std::vector<double>{0.25}));
    add(*BytesConverter::GetBytes(std::vector<bool>{true, false}));
    add(*BytesConverter::GetBytes(std::vector<std::string>{}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFE}));

    BytesConverter converter(bytes, 0);
    EXPECT_EQ(converter.PopInt(), -2);
    EXPECT_EQ(converter.PopLong(), -3);
    EXPECT_FLOAT_EQ(converter.PopFloat(), 1.5f);
    EXPECT_FALSE(converter.PopBoolean());
    EXPECT_EQ(converter.PopByte(), 200);
    EXPECT_EQ(converter.PopString(), "歌");
    EXPECT_EQ(converter.PopShortArr(), (std::vector<int16_t>{-1, 2}));
    EXPECT_EQ(converter.PopDoubleArr(), (std::vector<double>{0.25}));
    EXPECT_EQ(converter.PopBooleanArr(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(converter.PopStringArr());
    EXPECT_FALSE(converter.Failed());
    EXPECT_EQ(converter.StartIndex(), static_cast<int32_t>(bytes.size()));
}

TEST(BytesConverterTest, RefusesTextsAndArraysLongerThanTheirPrefix) {
    EXPECT_TRUE(BytesConverter::GetBytes(std::string(32767, 'x')));
    EXPECT_FALSE(BytesConverter::GetBytes(std::string(32768, 'x')));
    EXPECT_FALSE(BytesConverter::GetBytes(std::vector<uint8_t>(32768)));
    EXPECT_FALSE(BytesConverter::GetBytes(std::vector<std::string>{std::string(40000, 'x')}));
}

}  // namespace
