#include "platform/core/text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <stdexcept>
#include <string>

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

// The code page's table against glibc's own CP932 converter, over every one- and two-byte
// code and back: chr and asc agree with it on each, but where glibc gives the user-defined
// rows and the single bytes 0x80, 0xA0 and 0xFD..0xFF characters of Unicode's private use,
// which the lessons' table leaves out.
std::string iconv_convert(const char* to, const char* from, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP932 in this C library");
  std::string input(in), out(16, '\0');
  char* ip = input.data();
  char* op = out.data();
  std::size_t il = input.size(), ol = out.size();
  std::size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1)) return {};
  out.resize(out.size() - ol);
  return out;
}

bool private_use(const std::string& utf8) {
  char32_t cp;
  return !utf8.empty() && text::decode(utf8, 0, cp) == utf8.size() && cp >= 0xE000 && cp <= 0xF8FF;
}

TEST(Text, CodesAreGlibcsCodePage932) {
  int differ = 0, characters = 0;
  for (int code = 0x80; code <= 0xFFFF; ++code) {
    std::string bytes = code < 0x100 ? std::string(1, static_cast<char>(code))
                                     : std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    std::string want = iconv_convert("UTF-8", "CP932", bytes);
    if (private_use(want)) want.clear();
    std::string got = text::chr(code);
    if (got != want && ++differ <= 8) ADD_FAILURE() << "chr(0x" << std::hex << code << ") is '" << got << "', glibc's '" << want << "'";
    if (want.empty() || text::char_size(want, 0) != want.size()) continue;
    ++characters;
    std::string back = iconv_convert("CP932", "UTF-8", want);
    int glibc = back.size() == 1 ? static_cast<unsigned char>(back[0])
                                 : static_cast<unsigned char>(back[0]) * 256 + static_cast<unsigned char>(back[1]);
    if (text::asc(want) != glibc && ++differ <= 8) ADD_FAILURE() << "asc('" << want << "') is " << text::asc(want) << ", glibc's " << glibc;
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(characters, 7000);  // the table is the whole code page, not a few rows of it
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
