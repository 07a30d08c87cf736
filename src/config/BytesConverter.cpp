/*
 * Reads and writes table values as big-endian bytes. Reading moves the cursor startIndex through
 * byteArr; the first read that does not fit sets failed, after which the pops return zero or empty
 * values and leave the cursor alone, so a caller can read a whole record and check once at the
 * end. GetBytes is the reverse. Strings and arrays carry an int16 length in front, and come back
 * as nothing when they exceed maxLength.
 */
#include "src/config/BytesConverter.h"

#include <bit>

namespace lumatrek {

namespace {

// Shifts the highest wanted byte down first: 0x0102 with size 2 is shifted by 8, then by 0, giving
// 01 02.
void AppendBigEndian(std::vector<uint8_t>& out, uint64_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * (size - 1 - i))));
}

template <class T>
std::vector<uint8_t> BigEndian(T value) {
    std::vector<uint8_t> out;
    // Floating-point values are written as their bit pattern, not converted to an integer: 1.0f
    // becomes 3F 80 00 00.
    if constexpr (std::is_floating_point_v<T>) {
        using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
        AppendBigEndian(out, std::bit_cast<Bits>(value), sizeof(T));
    } else {
        // Negative numbers keep their two's complement form: an int16 of -2 is written as FF FE.
        AppendBigEndian(out, static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(value)), sizeof(T));
    }
    return out;
}

// The count comes first, then the elements back to back: the int16 values 1 and 2 give 00 02 00 01
// 00 02.
template <class T>
std::optional<std::vector<uint8_t>> ArrayBytes(const std::vector<T>& values) {
    if (values.size() > BytesConverter::maxLength) return std::nullopt;
    std::vector<uint8_t> out = BytesConverter::GetBytes(static_cast<int16_t>(values.size()));
    for (const auto& each : values) {
        if constexpr (std::is_same_v<T, std::string>) {
            const std::optional<std::vector<uint8_t>> text = BytesConverter::GetBytes(std::string_view(each));
            // One string that is too long drops the whole array, so no half-written array gets
            // out.
            if (!text) return std::nullopt;
            out.insert(out.end(), text->begin(), text->end());
        } else {
            // The cast matters for bool, where iterating a std::vector<bool> may yield a proxy
            // object; it selects the one-byte bool overload.
            const std::vector<uint8_t> bytes = BytesConverter::GetBytes(static_cast<T>(each));
            out.insert(out.end(), bytes.begin(), bytes.end());
        }
    }
    return out;
}

}  // namespace

// The cursor is checked against the end before the subtraction, which would otherwise wrap around.
// With 10 bytes and the cursor at 8, a size of 2 passes and 4 fails. A cursor at the very end
// fails for any size, even 0, and one failure makes the later checks fail too.
bool BytesConverter::Judge(size_t size) {
    if (failed || startIndex < 0 || static_cast<size_t>(startIndex) >= byteArr.size() ||
        byteArr.size() - static_cast<size_t>(startIndex) < size) {
        failed = true;
        return false;
    }
    return true;
}

uint64_t BytesConverter::PopBigEndian(size_t size) {
    if (!Judge(size)) return 0;
    uint64_t value = 0;
    // Each step makes room for the next byte: 01 02 gives 1, then 1 * 256 + 2 = 258.
    for (size_t i = 0; i < size; ++i) value = (value << 8) | byteArr[static_cast<size_t>(startIndex) + i];
    startIndex += static_cast<int32_t>(size);
    return value;
}

int32_t BytesConverter::PopInt() {
    return static_cast<int32_t>(static_cast<uint32_t>(PopBigEndian(4)));
}

int16_t BytesConverter::PopShort() {
    return static_cast<int16_t>(static_cast<uint16_t>(PopBigEndian(2)));
}

int64_t BytesConverter::PopLong() {
    return static_cast<int64_t>(PopBigEndian(8));
}

float BytesConverter::PopFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(PopBigEndian(4)));
}

double BytesConverter::PopDouble() {
    return std::bit_cast<double>(PopBigEndian(8));
}

uint8_t BytesConverter::PopByte() {
    return static_cast<uint8_t>(PopBigEndian(1));
}

bool BytesConverter::PopBoolean() {
    // Any nonzero byte reads as true, though GetBytes writes only 0 or 1.
    return PopBigEndian(1) != 0;
}

std::string BytesConverter::PopString() {
    const int16_t length = PopShort();
    // An empty text returns before Judge, which would report a failure if the text were the last
    // thing in the data. A negative length also reads as empty without failing, while one longer
    // than the remaining bytes sets failed.
    if (length <= 0 || !Judge(static_cast<size_t>(length))) return {};
    std::string text(reinterpret_cast<const char*>(byteArr.data()) + startIndex, static_cast<size_t>(length));
    startIndex += length;
    return text;
}

template <class T, class Pop>
std::optional<std::vector<T>> BytesConverter::PopArray(Pop pop) {
    const int16_t count = PopShort();
    // A count of zero or less gives nothing without setting failed, so only the flag tells an
    // empty array from a broken one.
    if (count <= 0 || failed) return std::nullopt;
    std::vector<T> values(static_cast<size_t>(count));
    // Stops at the first element that does not fit; the elements read so far are then discarded.
    for (size_t i = 0; i < values.size() && !failed; ++i) values[i] = (this->*pop)();
    if (failed) return std::nullopt;
    return values;
}

std::optional<std::vector<int32_t>> BytesConverter::PopIntArr() {
    return PopArray<int32_t>(&BytesConverter::PopInt);
}

std::optional<std::vector<int16_t>> BytesConverter::PopShortArr() {
    return PopArray<int16_t>(&BytesConverter::PopShort);
}

std::optional<std::vector<float>> BytesConverter::PopFloatArr() {
    return PopArray<float>(&BytesConverter::PopFloat);
}

std::optional<std::vector<double>> BytesConverter::PopDoubleArr() {
    return PopArray<double>(&BytesConverter::PopDouble);
}

std::optional<std::vector<std::string>> BytesConverter::PopStringArr() {
    return PopArray<std::string>(&BytesConverter::PopString);
}

std::optional<std::vector<uint8_t>> BytesConverter::PopByteArr() {
    return PopArray<uint8_t>(&BytesConverter::PopByte);
}

std::optional<std::vector<bool>> BytesConverter::PopBooleanArr() {
    return PopArray<bool>(&BytesConverter::PopBoolean);
}

std::vector<uint8_t> BytesConverter::GetBytes(int32_t value) {
    return BigEndian(value);
}
// The argument's type decides the width written. The length prefixes cast to int16_t to get these
// two bytes; a plain int would take four.
std::vector<uint8_t> BytesConverter::GetBytes(int16_t value) {
    return BigEndian(value);
}
std::vector<uint8_t> BytesConverter::GetBytes(int64_t value) {
    return BigEndian(value);
}
std::vector<uint8_t> BytesConverter::GetBytes(uint8_t value) {
    // The braces make a vector holding this one byte; parentheses would make one of that many zero
    // bytes.
    return {value};
}
std::vector<uint8_t> BytesConverter::GetBytes(bool value) {
    return {static_cast<uint8_t>(value ? 1 : 0)};
}
std::vector<uint8_t> BytesConverter::GetBytes(float value) {
    return BigEndian(value);
}
std::vector<uint8_t> BytesConverter::GetBytes(double value) {
    return BigEndian(value);
}

// The prefix counts bytes, not characters: "ab" becomes 00 02 61 62, and a character that takes
// three bytes in UTF-8 adds three to the length.
std::optional<std::vector<uint8_t>> BytesConverter::GetBytes(std::string_view value) {
    if (value.size() > maxLength) return std::nullopt;
    std::vector<uint8_t> out = GetBytes(static_cast<int16_t>(value.size()));
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

std::optional<std::vector<uint8_t>> BytesConverter::GetBytes(const std::vector<int32_t>& value) {
    return ArrayBytes(value);
}
std::optional<std::vector<uint8_t>> BytesConverter::GetBytes(const std::vector<int16_t>& value) {
    return ArrayBytes(value);
}
std::optional<std::vector<uint8_t>> BytesConverter::GetBytes(const std::vector<float>& value) {
    return ArrayBytes(value);
}
std::optional<std::vector<uint8_t>> BytesConverter::GetBytes(const std::vector<double>& value) {
    return ArrayBytes(value);
}
std::optional<std::vector<uint8_t>> BytesConverter::GetBytes(const std::vector<std::string>& value) {
    return ArrayBytes(value);
}
std::optional<std::vector<uint8_t>> BytesConverter::GetBytes(const std::vector<uint8_t>& value) {
    return ArrayBytes(value);
}
// One full byte per element, unlike the packed form a std::vector<bool> may have in memory.
std::optional<std::vector<uint8_t>> BytesConverter::GetBytes(const std::vector<bool>& value) {
    return ArrayBytes(value);
}

}  // namespace lumatrek
