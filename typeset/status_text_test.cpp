/*
 * Checks the status-line drawer by what it leaves behind: the text entries in the page's log, the
 * pen, the bold flag and the pending exponent mark in JYOU. Drawing cases start from a fresh Page,
 * so no pen or mark carries over; the exception is the test that passes one State between the
 * status and markup drawers on purpose. draw_status_text moves S.X itself, while
 * draw_typeset_chars returns the end and leaves storing it to the caller. The last test bypasses
 * drawing and asks to_full_width directly.
 */
#include "typeset/status_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/text.h"
#include "typeset/markup.h"
#include "typeset/testing/test_page.h"

namespace typeset {
namespace {

using platform::testing::parse_entry;
using testing::Page;

// Position and text of each glyph drawn, "x,y:s".
std::vector<std::string> glyphs(const Page& page) {
  std::vector<std::string> out;
  // Coordinates are compared as the words the log holds, not as numbers, so an expected "32,666"
  // must match the logged spelling exactly.
  for (const auto& e : page.entries("text"))
    out.push_back(std::string(e.word("x")) + "," + std::string(e.word("y")) + ":" + e.text);
  return out;
}

TEST(StatusText, SubMenuLine) {
  Page page;
  State& S = page.S;
  S.X = 16;
  S.Y = 666;
  draw_status_text(S, 0, " ①ax^2-b=0　②問2　③a√b　④分数　⑤問3　⑥終了");
  const auto g = glyphs(page);
  ASSERT_GE(g.size(), 8u);
  // The leading blank is an empty cell at 16; the exponent stays half-width, 4 higher.
  EXPECT_EQ(std::vector<std::string>(g.begin(), g.begin() + 8),
            (std::vector<std::string>{"32,666:①", "48,666:ａ", "64,666:χ", "80,662:2", "96,666:－",
                                      "112,666:ｂ", "128,666:＝", "144,666:０"}));
  // The line fills 30 cells, "^" taking none: the last starts at 16 + 29 * 16 = 480 and the pen
  // ends at 496.
  EXPECT_EQ(g.back(), "480,666:了");
  EXPECT_EQ(S.X, 496);
  EXPECT_TRUE(page.P.bold());
  // The leading blank logs nothing, so the front entry is the one for "①".
  EXPECT_EQ(parse_entry(page.log().front()).num("size"), 16);
  EXPECT_EQ(parse_entry(page.log().front()).word("bold"), "1");
}

TEST(StatusText, PromptsEndAtSixteenPerCharacter) {
  struct Case {
    const char* text;
    float x, end;
  };
  // Eleven characters from 816 end at 816 + 11 * 16 = 992; "x^2" is two cells because the mark
  // only sets JYOU.
  const Case cases[] = {
      {"番号を入力して下さい。", 816, 992},
      {"入力", 1008, 1040},
      {"何かキーを押して下さい。", 128, 320},
      {"x^2", 0, 32},
      {"1.5", 0, 32},  // the period takes no cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Page page;
    page.S.X = c.x;
    page.S.Y = 648;
    draw_status_text(page.S, 0, c.text);
    EXPECT_EQ(page.S.X, c.end);
  }
}

TEST(StatusText, AnswerEcho) {
  struct Case {
    const char* keys;
    std::vector<std::string> drawn;
    float end;
  };
  const Case cases[] = {
      {"1.5", {"1056,648:１", "1068,648:．", "1072,648:５"}, 1088},
      {"-3/4", {"1056,648:－", "1072,648:３", "1088,648:÷", "1104,648:４"}, 1120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Page page;
    State& S = page.S;
    S.Y = 648;
    float xx = 1056;
    // Each key is its own call, so the period's shift has to work through the returned pen: from
    // 1072 "．" is drawn at 1068, then -12 and +16 bring the pen back to 1072 for "５".
    for (const char* k = c.keys; *k; ++k) {
      S.X = xx;
      const float pen = draw_typeset_chars(S, 5, std::string(1, *k));
      EXPECT_EQ(S.X, xx);  // the pen is returned, X stays
      xx = pen;
    }
    EXPECT_EQ(glyphs(page), c.drawn);
    EXPECT_EQ(xx, c.end);
    EXPECT_EQ(parse_entry(page.log().front()).num("c"), 5);
  }
}

TEST(StatusText, ExponentMarkKeepsTheNextCharacterHalfWidth) {
  struct Case {
    const char* text;
    std::vector<std::string> drawn;
    float end;
  };
  // The 4-pixel raise follows the width of the glyph drawn, not the mark: "z" and "ｱ" are in
  // neither table and go up to 96 without "^", while "．" stays at 100 even after it.
  const Case cases[] = {
      {"^x", {"0,96:x"}, 16},
      {"^.", {"0,96:."}, 16},    // a half-width point takes a full cell
      {"^．", {"-4,100:．"}, 0},  // the full-width one keeps the period rule
      {"z", {"0,96:z"}, 16},
      {"A", {"0,100:Α"}, 16},
      {"ｱ", {"0,96:ｱ"}, 16},
      {"√±", {"0,100:√", "16,100:±"}, 32},
      {"a b", {"0,100:ａ", "32,100:ｂ"}, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Page page;
    page.S.Y = 100;
    draw_status_text(page.S, 0, c.text);
    EXPECT_EQ(glyphs(page), c.drawn);
    EXPECT_EQ(page.S.X, c.end);
    EXPECT_EQ(page.S.JYOU, kNoExponent);
  }
}

TEST(StatusText, PendingExponentIsSharedWithTheMarkupDrawer) {
  Page page;
  State& S = page.S;
  draw_status_text(S, 0, "^");
  EXPECT_TRUE(page.log().empty());
  EXPECT_EQ(S.X, 0);
  EXPECT_EQ(S.JYOU, kExponentNext);

  draw_markup_text(S, 0, "2");  // the markup drawer takes it as set
  EXPECT_EQ(S.X, 24);
  EXPECT_EQ(S.JYOU, kNoExponent);

  draw_markup_text(S, 0, "x^");  // and leaves a trailing mark for the status drawer
  S.X = 0;
  S.Y = 100;
  // Drops the markup drawer's entries, so that only the status drawer's glyph is compared.
  page.P.clear_log();
  draw_status_text(S, 0, "y");
  EXPECT_EQ(glyphs(page), std::vector<std::string>{"0,96:y"});
  EXPECT_EQ(S.JYOU, kNoExponent);
}

TEST(StatusText, EmptyTextDrawsNothingAndKeepsBold) {
  Page page;
  page.S.X = 7;
  page.S.JYOU = kExponentNext;
  // With no characters the line drawer never reaches typeset_chars, which would switch bold on,
  // take the mark and advance one cell.
  draw_status_text(page.S, 0, "");
  EXPECT_TRUE(page.log().empty());
  EXPECT_EQ(page.S.X, 7);
  EXPECT_FALSE(page.P.bold());
  EXPECT_EQ(page.S.JYOU, kExponentNext);
}

TEST(StatusText, BlankAloneIsOneEmptyCell) {
  Page page;
  page.S.X = 40;
  // Blank removal leaves an empty text, but the do loop still runs once: 40 + 16 = 56. Bold is set
  // before that loop, hence on with nothing drawn.
  EXPECT_EQ(draw_typeset_chars(page.S, 0, " "), 56);
  EXPECT_TRUE(page.log().empty());
  EXPECT_EQ(page.S.X, 40);
  EXPECT_TRUE(page.P.bold());
}

TEST(StatusText, AnyInputEndsSixteenPerCell) {
  std::string many;
  // The six cells are "a", "b", the blank, "何", "ﾀ" and the stray byte; "^" and both periods add
  // none.
  for (int i = 0; i < 1000; ++i) many += "a^b .．何ﾀ\xff";  // 10 characters, 6 cells ("." becomes "．")
  struct Case {
    std::string text;
    float cells;
  };
  // A broken UTF-8 sequence takes a cell for each byte. The NUL needs its explicit length, or the
  // string would be empty.
  const Case cases[] = {{"\xff\xfe", 2}, {"^^", 0}, {"\xe3\x81", 2}, {std::string("\0", 1), 1}, {many, 6000}};
  for (const Case& c : cases) {
    Page page;
    EXPECT_NO_THROW(draw_status_text(page.S, 0, c.text));
    EXPECT_EQ(page.S.X, 16 * c.cells);
  }
}

// Half-width blanks are dropped before drawing: a text draws as the same text without them.
TEST(StatusText, OnlyHalfWidthBlanksGo) {
  const char* cases[][2] = {{" 12", "12"}, {"1　2", "1　2"}, {"", ""}, {" - 3 ", "-3"}, {"   ", ""}};
  for (auto& c : cases) {
    SCOPED_TRACE(c[0]);
    Page with_blanks, without;
    EXPECT_EQ(draw_typeset_chars(with_blanks.S, 0, c[0]), draw_typeset_chars(without.S, 0, c[1]));
    EXPECT_EQ(with_blanks.log(), without.log());
  }
}

// The glyph each key stands for, by its Shift-JIS code; characters in neither table as
// themselves.
TEST(FullWidthTables, EveryKeyByItsCode) {
  struct Entry {
    std::string key;
    int code;
  };
  std::vector<Entry> entries = {
      {" ", 0x8140}, {"A", 0x839F}, {"X", 0x8277}, {"Y", 0x8278}, {"Z", 0x8279}, {"*", 0x817E},
      {"/", 0x8180}, {"+", 0x817B}, {"-", 0x817C}, {"ﾀ", 0x815C}, {"=", 0x8181}, {".", 0x8144},
      {"?", 0x81E4}, {"(", 0x8169}, {")", 0x816A}, {"!", 0x81E3}, {"$", 0x81DF}, {"@", 0x817D},
      {"&", 0x83CE}, {"'", 0x81DA}, {"[", 0x8185}, {"]", 0x8186}, {"<", 0x8183}, {">", 0x8184},
      {",", 0x8143}, {"%", 0x818B}, {"x", 0x83D4}, {"y", 0x8299}, {"~", 0x81A2}, {":", 0x8146},
  };
  for (char c = 'B'; c <= 'W'; ++c) entries.push_back({std::string(1, c), 0x8261 + (c - 'B')});
  for (char c = '0'; c <= '9'; ++c) entries.push_back({std::string(1, c), 0x824F + (c - '0')});
  // Stops at "w" because "x" leaves the consecutive codes for "χ" (0x83D4) and "z" is in neither
  // table; "c" gives 0x8281 + 2 = 0x8283.
  for (char c = 'a'; c <= 'w'; ++c) entries.push_back({std::string(1, c), 0x8281 + (c - 'a')});
  for (const Entry& e : entries) {
    const std::string glyph = to_full_width(e.key);
    EXPECT_EQ(text::asc(glyph), e.code) << "key \"" << e.key << "\" gave \"" << glyph << "\"";
    EXPECT_EQ(text::klen(glyph), 1);
  }
  for (const char* same : {"z", "\"", "#", ";", "\\", "_", "`", "{", "|", "}", "^", "\x01", "ｱ", "ﾝ", "何", "①",
                           "Ｘ", "　", ""})
    EXPECT_EQ(to_full_width(same), same);
}

}  // namespace
}  // namespace typeset
