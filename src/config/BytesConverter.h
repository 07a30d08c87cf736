// The table byte format: a reading cursor over one byte array and the writers of each value, all
// big-endian. Strings are an int16 byte length then UTF-8; arrays an int16 count then their elements.
// A length or count of 0 or less means empty and nothing follows it.
//
// A read that would run past the end fails with "字节数组不足": the converter then stays failed, every
// later read returns a default value, and the caller abandons the whole table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumatrek {

class BytesConverter {
public:
    static constexpr std::string_view shortText = "字节数组不足";
    // The longest string (in bytes) and array an int16 prefix can describe.
    static constexpr size_t maxLength = 32767;

    BytesConverter(std::span<const uint8_t> arr, int32_t index) : byteArr(arr), startIndex(index) {}

    [[nodiscard]] int32_t PopInt();
    [[nodiscard]] int16_t PopShort();
    [[nodiscard]] int64_t PopLong();
    [[nodiscard]] float PopFloat();
    [[nodiscard]] double PopDouble();
    [[nodiscard]] uint8_t PopByte();
    // One byte, true when not zero.
    [[nodiscard]] bool PopBoolean();
    [[nodiscard]] std::string PopString();

    // Nothing for a count of 0 or less (an absent array).
    [[nodiscard]] std::optional<std::vector<int32_t>> PopIntArr();
    [[nodiscard]] std::optional<std::vector<int16_t>> PopShortArr();
    [[nodiscard]] std::optional<std::vector<float>> PopFloatArr();
    [[nodiscard]] std::optional<std::vector<double>> PopDoubleArr();
    [[nodiscard]] std::optional<std::vector<std::string>> PopStringArr();
    [[nodiscard]] std::optional<std::vector<uint8_t>> PopByteArr();
    [[nodiscard]] std::optional<std::vector<bool>> PopBooleanArr();

    [[nodiscard]] bool Failed() const { return failed; }
    [[nodiscard]] int32_t StartIndex() const { return startIndex; }

    static std::vector<uint8_t> GetBytes(int32_t value);
    static std::vector<uint8_t> GetBytes(int16_t value);
    static std::vector<uint8_t> GetBytes(int64_t value);
    static std::vector<uint8_t> GetBytes(uint8_t value);
    static std::vector<uint8_t> GetBytes(bool value);
    static std::vector<uint8_t> GetBytes(float value);
    static std::vector<uint8_t> GetBytes(double value);
    // Nothing when the text or array is longer than an int16 prefix can say.
    static std::optional<std::vector<uint8_t>> GetBytes(std::string_view value);
    static std::optional<std::vector<uint8_t>> GetBytes(const char* value) {
        return GetBytes(std::string_view(value));
    }
    static std::optional<std::vector<uint8_t>> GetBytes(const std::vector<int32_t>& value);
    static std::optional<std::vector<uint8_t>> GetBytes(const std::vector<int16_t>& value);
    static std::optional<std::vector<uint8_t>> GetBytes(const std::vector<float>& value);
    static std::optional<std::vector<uint8_t>> GetBytes(const std::vector<double>& value);
    static std::optional<std::vector<uint8_t>> GetBytes(const std::vector<std::string>& value);
    static std::optional<std::vector<uint8_t>> GetBytes(const std::vector<uint8_t>& value);
    static std::optional<std::vector<uint8_t>> GetBytes(const std::vector<bool>& value);

private:
    // The bounds check: true when `size` more bytes are there; otherwise the converter fails.
    [[nodiscard]] bool Judge(size_t size);
    [[nodiscard]] uint64_t PopBigEndian(size_t size);
    template <class T, class Pop>
    [[nodiscard]] std::optional<std::vector<T>> PopArray(Pop pop);

    std::span<const uint8_t> byteArr;
    int32_t startIndex = 0;
    bool failed = false;
};

}  // namespace lumatrek
