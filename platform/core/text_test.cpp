#include "platform/core/text.h"

#include <gtest/gtest.h>

namespace {

// "aﾀ①b": one-byte, half-width katakana (one byte), double-byte, one-byte: 4 characters,
// 5 Shift-JIS bytes.
const std::string kMixed = "aﾀ①b";

TEST(Text, CountsCharactersAndShiftJisBytes) {
  struct Case {
    std::string s;
    int chars, bytes;
  } cases[] = {
      {"", 0, 0}, {"abc", 3, 3}, {"ﾀﾝ", 2, 2}, {"二次", 2, 4}, {kMixed, 4, 5}, {"①⑬", 2, 4}, {"\xFF", 1, 1},
      // Not UTF-8, each byte on its own: a surrogate, an overlong form, past U+10FFFF.
      {"\xED\xA0\x80", 3, 3}, {"\xE0\x80\x80", 3, 3}, {"\xF4\x90\x80\x80", 4, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::klen(c.s), c.chars) << c.s;
    EXPECT_EQ(text::len(c.s), c.bytes) << c.s;
  }
}

TEST(Text, CharacterOperations) {
  EXPECT_EQ(text::kleft(kMixed, 2), "aﾀ");
  EXPECT_EQ(text::kright(kMixed, 2), "①b");
  EXPECT_EQ(text::kmid(kMixed, 3, 1), "①");
  EXPECT_EQ(text::kmid(kMixed, 2), "ﾀ①b");
  EXPECT_EQ(text::kmid(kMixed, 9, 1), "");
  EXPECT_EQ(text::kinstr(kMixed, "①"), 3);
  EXPECT_EQ(text::kinstr(3, "ﾀ1/2ﾀ", "ﾀ"), 5);
  EXPECT_EQ(text::kinstr(kMixed, "z"), 0);
}

TEST(Text, CodesFollowCodePage932) {
  EXPECT_EQ(text::asc("A"), 65);
  EXPECT_EQ(text::asc("ﾀ"), 0xC0);
  EXPECT_EQ(text::asc("ﾝ"), 0xDD);
  EXPECT_EQ(text::asc("√"), 0x81E3);
  EXPECT_EQ(text::asc("①"), 0x8740);
  EXPECT_EQ(text::asc(""), 0);
  EXPECT_EQ(text::chr(13), "\r");
  EXPECT_EQ(text::chr(0xC0), "ﾀ");
  EXPECT_EQ(text::chr(0x8740), "①");
}

TEST(Text, ComparesByShiftJisBytes) {
  EXPECT_LT(text::compare("-", "9"), 0);
  EXPECT_LT(text::compare("9", "ﾀ"), 0);   // 0x39 < 0xC0
  EXPECT_GT(text::compare("ﾀ", "あ"), 0);  // 0xC0 above the lead byte 0x82
  EXPECT_EQ(text::compare("abc", "abc"), 0);
  EXPECT_GT(text::compare("abd", "abc"), 0);
  EXPECT_LT(text::compare("ab", "abc"), 0);
}

TEST(Text, RemovesHalfWidthBlanksOnly) {
  EXPECT_EQ(text::remove_blanks(" 1 2　3 "), "12　3");
  EXPECT_EQ(text::remove_blanks(""), "");
}

}  // namespace
