// The tests' readers against the drawers: what the formula drawer places reads back as the
// text it was given, and the status band as the lines drawn on it.
#include "shell/testing/test_pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"
#include "typeset/glyph_table.h"
#include "shell/lesson/wipes.h"
#include "typeset/markup_run.h"
#include "typeset/status_text.h"

namespace shell {
namespace {

// A character of every class the glyph table tells apart.
const char* const kSamples[] = {".", "(", ")", "=", "a", "x", "c", "-", "+", "×",
                                "÷", "±", " ", "何", "　", "7", "b", "ｱ", "2"};

// Where the character goes ("%"): between glyphs and blanks, and first, with nothing before it
// to join on to.
const char* const kPlaces[] = {"7%7", "7 % 7", "7%  7", "7   %7", "%7", "% 7"};

std::string placed(std::string_view place, const std::string& ch) {
  const std::size_t at = place.find('%');
  return std::string(place.substr(0, at)) + ch + std::string(place.substr(at + 1));
}

// `ch` drawn in drawing state `g` at its place; the glyphs read back from the log, joined.
std::string drawn_and_read(std::string_view place, const std::string& ch, typeset::GlyphState g) {
  platform::Headless P;
  Lesson L{P};
  L.X = 100;
  L.Y = 200;
  L.KAKKO = g.tall_brackets ? typeset::kTallBrackets : typeset::kPlainBrackets;
  L.BUN = g.fraction ? typeset::kFractionPart : typeset::kOnLine;
  const std::string flags = std::string(g.high_exponent ? "\\" : "") + (g.exponent ? "^" : "");
  typeset::draw_markup_run(L, 0, placed(place, flags + ch));
  std::string read;
  for (const testing::Glyph& glyph : testing::page_glyphs(P)) read += glyph.s;
  return read;
}

// Every rule of the glyph table, reached by every sample character it draws, in every state it
// draws it in: the glyph and the blanks on each side read back as drawn.
TEST(GlyphReader, ReadsBackEveryRuleOfTheGlyphTable) {
  const std::span<const typeset::GlyphRule> rules = typeset::kGlyphRules;
  std::set<const typeset::GlyphRule*> reached;
  for (const char* ch : kSamples) {
    for (const typeset::GlyphState& g : testing::detail::every_glyph_state()) {
      const typeset::GlyphRule& rule = typeset::glyph_rule(ch, g);
      reached.insert(&rule);
      for (const char* place : kPlaces) {
        // Room shows only between two glyphs: a blank that begins the text is not seen.
        if (place[0] == '%' && rule.ink == typeset::Ink::Room) continue;
        SCOPED_TRACE("\"" + placed(place, ch) + "\"" + (g.tall_brackets ? " tall brackets" : "") +
                     (g.high_exponent ? " high exponent" : "") + (g.exponent ? " exponent" : "") +
                     (g.fraction ? " in a fraction" : ""));
        EXPECT_EQ(drawn_and_read(place, ch, g), placed(place, ch));
      }
    }
  }
  for (std::size_t i = 0; i < rules.size(); ++i)
    EXPECT_TRUE(reached.contains(&rules[i])) << "no sample character is drawn by rule " << i;
}

// Status text at (x, 666) in `colour`, as the prompts and banners draw it.
void status_text(Lesson& L, float x, float colour, std::string text) {
  L.X = x;
  L.Y = 666;
  typeset::draw_status_text(L, colour, text);
}

// The band read as the lines drawn on it: a line's cells from x 16, with its one-byte glyph
// 4 pixels higher and the blank cells between its glyphs; a line ends where a glyph does not
// go on to the right or where something else is drawn. Sub-menu lines are those that begin
// left of a key banner's text (x 48).
TEST(StatusLineReader, ReadsTheBandAsTheLinesDrawnOnIt) {
  platform::Headless P;
  Lesson L{P};
  status_text(L, 16, 0, " ①x^2　②終了");
  status_text(L, 16, 0, "③");  // again at once, from the left: another line
  wipe_status_band(L);
  status_text(L, 48, 9, "何か");
  status_text(L, 144, 9, "キー");  // at once, further right: the same line
  wipe_status_band(L);
  status_text(L, 16, 0, "練習");
  const std::vector<testing::StatusLine> lines = testing::status_lines(P);
  std::vector<std::string> texts;
  for (const testing::StatusLine& l : lines) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::string>{" ①χ2　②終了", "③", "  何か    キー", "練習"}));
  ASSERT_EQ(lines[0].glyphs.size(), 7u);
  EXPECT_EQ(lines[0].glyphs[2].s, "2");
  EXPECT_EQ(lines[0].glyphs[2].x, 64);
  EXPECT_EQ(lines[0].glyphs[2].y, 662);
  EXPECT_EQ(lines[2].glyphs.front().colour, 9);
  EXPECT_EQ(testing::sub_menu_lines(P), 3);
  EXPECT_EQ(testing::sub_menu_lines(P, 32, "①"), 1);
  EXPECT_EQ(testing::sub_menu_lines(P, 16, "練"), 1);
  EXPECT_EQ(testing::sub_menu_lines(P, 16, "①"), 0);
}

}  // namespace
}  // namespace shell
