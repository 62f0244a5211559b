// The tests' glyph reader against the drawer: what the formula drawer places reads back as
// the text it was given.
#include "shell/test_pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "platform/headless.h"
#include "typeset/glyph_table.h"
#include "typeset/markup_run.h"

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
  L.A_s = placed(place, flags + ch);
  typeset::draw_markup_run(L);
  std::string read;
  for (const testing::Glyph& glyph : testing::page_glyphs(P)) read += glyph.s;
  return read;
}

// Every rule of the glyph table, reached by every sample character it draws, in every state it
// draws it in: the glyph and the blanks on each side read back as drawn.
TEST(GlyphReader, ReadsBackEveryRuleOfTheGlyphTable) {
  const std::span<const typeset::GlyphRule> rules = typeset::glyph_rules();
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

}  // namespace
}  // namespace shell
