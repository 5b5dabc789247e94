// SPDX-License-Identifier: GPL-3.0-or-later
// The one UTF-8 reader and writer every layer uses.
#include "utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace oathmark {
namespace {

struct TSequence {
    const char *name;
    std::string bytes;
    std::size_t length; // of the valid sequence the bytes start with; 0 for none
    char32_t code;      // what DecodeUtf8 reads there
};

const std::vector<TSequence> kSequences = {
    {"ascii", "a", 1, U'a'},
    {"nul", std::string(1, '\0'), 1, 0},
    {"two bytes, lowest", "\xC2\x80", 2, 0x80},
    {"two bytes", "\xC3\xA9x", 2, 0xE9},
    {"three bytes, lowest", "\xE0\xA0\x80", 3, 0x800},
    {"three bytes, last before the surrogates", "\xED\x9F\xBF", 3, 0xD7FF},
    {"three bytes, highest", "\xEF\xBF\xBF", 3, 0xFFFF},
    {"four bytes, lowest", "\xF0\x90\x80\x80", 4, 0x10000},
    {"four bytes, highest", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
    {"continuation alone", "\x80", 0, kNotUtf8},
    {"overlong two bytes (C0)", "\xC0\xAF", 0, kNotUtf8},
    {"overlong two bytes (C1)", "\xC1\xBF", 0, kNotUtf8},
    {"overlong three bytes", "\xE0\x9F\xBF", 0, kNotUtf8},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, kNotUtf8},
    {"high surrogate", "\xED\xA0\x80", 0, kNotUtf8},
    {"low surrogate", "\xED\xBF\xBF", 0, kNotUtf8},
    {"past U+10FFFF", "\xF4\x90\x80\x80", 0, kNotUtf8},
    {"lead F5", "\xF5\x80\x80\x80", 0, kNotUtf8},
    {"lead FF", "\xFF", 0, kNotUtf8},
    {"cut two bytes", "\xC3", 0, kNotUtf8},
    {"cut four bytes", "\xF0\x9F\x98", 0, kNotUtf8},
    {"second byte not a continuation", "\xC3\x41", 0, kNotUtf8},
    {"last byte not a continuation", "\xE2\x82\x41", 0, kNotUtf8},
};

TEST(Utf8, SequenceLengthAndDecodingAgreeOnEveryForm)
{
    for (const TSequence &sequence : kSequences) {
        EXPECT_EQ(Utf8SequenceLength(sequence.bytes), sequence.length) << sequence.name;
        std::size_t at = 0;
        EXPECT_EQ(DecodeUtf8(sequence.bytes, at), sequence.code) << sequence.name;
        // A sequence that is not UTF-8 is skipped one byte at a time, so that what follows is read.
        EXPECT_EQ(at, sequence.length == 0 ? 1 : sequence.length) << sequence.name;
        EXPECT_EQ(IsValidUtf8(sequence.bytes.substr(0, at)), sequence.length > 0) << sequence.name;
    }
    EXPECT_EQ(Utf8SequenceLength(""), 0u);
}

TEST(Utf8, DecodingWalksATextOfMixedSequences)
{
    const std::string text = "a\xC3\xA9\x80\xE2\x82\xAC\xF0\x9F\x98\x80";
    std::vector<char32_t> codes;
    for (std::size_t at = 0; at < text.size();)
        codes.push_back(DecodeUtf8(text, at));
    EXPECT_EQ(codes, (std::vector<char32_t>{U'a', 0xE9, kNotUtf8, 0x20AC, 0x1F600}));
}

TEST(Utf8, EveryCodePointIsWrittenAsTheDecoderReadsIt)
{
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        std::string bytes;
        AppendUtf8(bytes, code);
        const std::size_t expected = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        ASSERT_EQ(bytes.size(), expected) << std::hex << static_cast<std::uint32_t>(code);
        std::size_t at = 0;
        ASSERT_EQ(DecodeUtf8(bytes, at), code) << std::hex << static_cast<std::uint32_t>(code);
        ASSERT_EQ(at, bytes.size());
    }
}

TEST(Utf8, AppendingKeepsWhatIsThere)
{
    std::string out = "x";
    AppendUtf8(out, 0x20AC);
    EXPECT_EQ(out, "x\xE2\x82\xAC");
}

TEST(Utf8, ValidityIsCheckedWhereverTheFaultLiesAroundTheAsciiRuns)
{
    // Runs of ASCII are read eight bytes at a time: a bad byte must be found at every offset.
    const std::string ascii(19, 'a');
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        const std::string before = ascii.substr(0, at), after = ascii.substr(at);
        EXPECT_TRUE(IsValidUtf8(before + "\xC3\xA9" + after)) << at;
        EXPECT_FALSE(IsValidUtf8(before + "\x80" + after)) << at;
        EXPECT_FALSE(IsValidUtf8(before + "\xC3" + after)) << at;
        EXPECT_EQ(SkipAscii(before + "\xC3\xA9" + after, 0), at) << at;
    }
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_EQ(SkipAscii("abc", 3), 3u);
}

} // namespace
} // namespace oathmark
