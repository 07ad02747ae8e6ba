/*
 * Checks the ASCII85 encoder against exact outputs. It also round-trips random data through a
 * decoder written here from the filter's rules, kept separate from the encoder.
 */
#include "pdf/Ascii85.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

// Written from the filter's description, independently of the encoder.
std::optional<std::string> decodeAscii85(const std::string& text)
{
    std::string out;
    std::string group;
    // Pads a short group with 'u', the highest digit, so the dropped bytes round correctly. The
    // five digits form a base-85 number, rejected above 32 bits, whose top bytes are appended most
    // significant first. Example: "!!!" pads to "!!!uu", value 84*85+84 = 7224, which yields two
    // zero bytes.
    auto flush = [&out](std::string digits, std::size_t produce) {
        while (digits.size() < 5)
            digits += 'u';
        unsigned long long value = 0;
        for (const char c : digits)
            value = value * 85 + static_cast<unsigned long long>(c - '!');
        if (value > 0xFFFFFFFFULL)
            return false;
        for (std::size_t i = 0; i < produce; ++i)
            out += static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
        return true;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '~')
            break;
        // 'z' stands for four zero bytes only between groups. Inside a group it is above 'u' and
        // rejected.
        if (c == 'z' && group.empty()) {
            out.append(4, '\0');
            continue;
        }
        if (c < '!' || c > 'u')
            return std::nullopt;
        group += c;
        if (group.size() == 5) {
            if (!flush(group, 4))
                return std::nullopt;
            group.clear();
        }
    }
    // A single leftover digit cannot encode a byte, so it is invalid; n leftover digits give n - 1
    // bytes.
    if (group.size() == 1)
        return std::nullopt;
    if (!group.empty() && !flush(group, group.size() - 1))
        return std::nullopt;
    return out;
}

} // namespace

TEST(Ascii85, EncodesGroupsAsTheFilterReadsThem)
{
    EXPECT_EQ(pdf::EncodeASCII85(std::string(4, '\0')), "z");
    EXPECT_EQ(pdf::EncodeASCII85(std::string(2, '\0')), "!!!") << "a padded last group never becomes z";
    // 0x000000FF is 3*85 + 0, so its digits are 0,0,0,3,0, that is "!!!$!". The last two bytes pad
    // to four and keep three digits.
    EXPECT_EQ(pdf::EncodeASCII85(std::string("\0\0\0\xFF\xFF\xFF", 6)), "!!!$!s8N");
    EXPECT_EQ(pdf::EncodeASCII85(std::string(8, '\xFF')), "s8W-!s8W-!");
    EXPECT_EQ(pdf::EncodeASCII85(""), "");
    EXPECT_EQ(pdf::EncodeASCII85("Man "), "9jqo^");
}

TEST(Ascii85, RandomDataRoundTrips)
{
    // A fixed seed keeps failures reproducible. Lengths run 0 to 9 and then trial % 97, and one
    // byte in four is forced to zero so that zero groups and 'z' occur.
    std::mt19937 generator(20261212);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> zeroChance(0, 3);
    for (int trial = 0; trial < 400; ++trial) {
        const std::size_t length = trial < 10 ? static_cast<std::size_t>(trial) : static_cast<std::size_t>(trial % 97);
        std::string data;
        for (std::size_t i = 0; i < length; ++i)
            data += static_cast<char>(zeroChance(generator) == 0 ? 0 : byte(generator));
        const std::string encoded = pdf::EncodeASCII85(data);
        // The encoder adds no end marker, so the test appends "~>" itself. The output must also
        // contain no line breaks, spaces or '~'.
        ASSERT_EQ(decodeAscii85(encoded + "~>"), data) << "length " << length;
        EXPECT_EQ(encoded.find_first_of("\r\n ~"), std::string::npos);
    }
}
