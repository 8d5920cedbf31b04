/*
 * Checks text stored behind a length prefix in both directions. The parameterized test writes a
 * text, compares the prefix bytes with a fixed list, then reads the same bytes back, so writer and
 * reader cannot drift together unnoticed. The other tests feed hand-made bytes to the reader
 * alone, for wide texts and damaged input. Where remaining() is checked, it must be zero, since
 * leftover bytes would be taken for the next field.
 */
#include "files/text_encoding.h"

#include <gtest/gtest.h>

namespace zvarne::files {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct PrefixCase {
    std::size_t length;
    Bytes prefix;
};

class TextPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(TextPrefix, WritesThePrefixAndReadsTheTextBack) {
    const std::string text(GetParam().length, 'x');
    ByteWriter out;
    WriteText(out, text);
    const Bytes& bytes = out.data();
    ASSERT_EQ(bytes.size(), GetParam().prefix.size() + text.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(GetParam().prefix.size())), GetParam().prefix);
    ByteReader in(bytes);
    EXPECT_EQ(ReadText(in), text);
    EXPECT_EQ(in.remaining(), 0u);
}

// The lengths sit on both sides of each change of form. 65534 would fit 16 bits, but FF FE FF
// marks wide text, so it already takes the 32-bit form.
INSTANTIATE_TEST_SUITE_P(Files, TextPrefix,
                         ::testing::Values(PrefixCase{0, {0x00}}, PrefixCase{11, {0x0B}}, PrefixCase{254, {0xFE}},
                                           PrefixCase{255, {0xFF, 0xFF, 0x00}}, PrefixCase{65533, {0xFF, 0xFD, 0xFF}},
                                           PrefixCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
                                           PrefixCase{70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}));

TEST(TextEncoding, WideTextIsConvertedToUtf8) {
    // "Zé" and a character outside the basic plane (U+1F93A, a fencer) as UTF-16LE.
    const Bytes bytes = {0xFF, 0xFE, 0xFF, 0x04, 'Z', 0x00, 0xE9, 0x00, 0x3E, 0xD8, 0x3A, 0xDD};
    ByteReader in(bytes);
    EXPECT_EQ(ReadText(in), std::string("Z\xC3\xA9\xF0\x9F\xA4\xBA"));
    EXPECT_EQ(in.remaining(), 0u);
}

TEST(TextEncoding, UnpairedSurrogateBecomesAReplacementCharacter) {
    const Bytes bytes = {0xFF, 0xFE, 0xFF, 0x01, 0x00, 0xD8};
    ByteReader in(bytes);
    EXPECT_EQ(ReadText(in), std::string("\xEF\xBF\xBD"));
}

// Refused are lengths cut short, counts larger than what follows (FF 00 01 promises 256
// characters) and a second wide mark after the first.
TEST(TextEncoding, DamagedTextsAreRefused) {
    for (const Bytes& bytes :
         {Bytes{}, Bytes{0x05, 'a', 'b'}, Bytes{0xFF}, Bytes{0xFF, 0x00}, Bytes{0xFF, 0x00, 0x01},
          Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, Bytes{0xFF, 0xFE, 0xFF, 0x02, 'a', 0x00},
          Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}}) {
        ByteReader in(bytes);
        EXPECT_FALSE(ReadText(in).has_value()) << ::testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace zvarne::files
