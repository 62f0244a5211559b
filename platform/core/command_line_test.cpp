/*
 * Checks quoted() and printable() against tables of inputs, each with the exact text expected. The
 * rows cover text that is kept, bytes that are escaped, and values below and beyond the cut. Each
 * test loops over its own table, and a row that fails reports its name and lets the rest run.
 */
#include "platform/core/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(Quoted, NamesAnyValueOnOneShortLine) {
  // Each kanji is three bytes of UTF-8, so these 64 take 192; shown whole, they prove that the
  // limit counts characters, not bytes.
  const std::string sixty_four_kanji = [] {
    std::string s;
    for (int i = 0; i < platform::kQuotedChars; ++i) s += "漢";
    return s;
  }();
  // Some literals below are split before a letter such as a or b, because a hex escape would
  // otherwise take it as another digit.
  struct Case {
    const char* what;
    std::string value;
    std::string shown;
  } cases[] = {
      {"plain", "--bogus", "'--bogus'"},
      {"empty", "", "''"},
      {"Japanese kept", "終了", "'終了'"},
      {"backslash", "a\\b", "'a\\\\b'"},
      {"line break and tab", "a\nb\tc", "'a\\x0Ab\\x09c'"},
      {"escape and DEL", "\x1b[2J\x7f", "'\\x1B[2J\\x7F'"},
      {"bytes that are no UTF-8", "\xff\xfe" "a\xc3", "'\\xFF\\xFEa\\xC3'"},
      {"C1 control U+0085", "a\xc2\x85" "b", "'a\\xC2\\x85b'"},
      {"line separator U+2028", "a\xe2\x80\xa8" "b", "'a\\xE2\\x80\\xA8b'"},
      {"direction override U+202E", "\xe2\x80\xae" "abc", "'\\xE2\\x80\\xAEabc'"},
      {"as many characters as shown", std::string(platform::kQuotedChars, 'a'),
       "'" + std::string(platform::kQuotedChars, 'a') + "'"},
      {"as many multi-byte characters as shown", sixty_four_kanji, "'" + sixty_four_kanji + "'"},
      {"one character more", std::string(platform::kQuotedChars + 1, 'a'),
       "'" + std::string(platform::kQuotedChars, 'a') + "'... (65 bytes)"},
      {"120 KB", std::string(120 * 1024, 'x'), "'" + std::string(platform::kQuotedChars, 'x') + "'... (122880 bytes)"},
      {"cut after escaped bytes", std::string(200, '\n'),
       "'" + [] {
         // The limit counts characters read, not written: 64 line breaks come out as 256
         // characters, and the 200 is the whole value's length in bytes.
         std::string s;
         for (int i = 0; i < platform::kQuotedChars; ++i) s += "\\x0A";
         return s;
       }() + "'... (200 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::quoted(c.value), c.shown) << c.what;
}

// What a library said, shown inside a line: the same escapes, no quotes, cut only when it
// is longer than any message of its own (it repeats a value it was given).
TEST(Printable, KeepsAMessageOnOneShortLine) {
  struct Case {
    const char* what;
    std::string text, shown;
  } cases[] = {
      {"plain", "x11 not available", "x11 not available"},
      {"a value with a line break and an escape in it", "x\n\x1b[31m not available", "x\\x0A\\x1B[31m not available"},
      {"longer than a quoted value", std::string(150, 'a') + "\t", std::string(150, 'a') + "\\x09"},
      {"repeating a long value", "no driver " + std::string(100000, '\x1b'),
       "no driver " + [] {
         // The prefix uses 10 of the 160 characters, which leaves 150 escapes; the length reported
         // is 10 + 100000 bytes.
         std::string s;
         for (int i = 0; i < 150; ++i) s += "\\x1B";
         return s;
       }() + "... (100010 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::printable(c.text), c.shown) << c.what;
}

}  // namespace
