// The reveal of a hidden fraction: what shows before each key, and that every revealed part
// lands on its hidden layout.
#include "pelimar/unit5/hidden_fraction_reveal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "pelimar/testing/test_pages.h"

namespace pelimar {
namespace {

struct Reveal {
  const char* head;
  const char* radicand;
  const char* denominator;
};

// Runs the reveal at (147, 270) with `keys`; true when it finished.
bool reveal(const Reveal& r, shell::Lesson& L) {
  L.XI2 = 147;
  L.YI1 = 270;
  try {
    hidden_fraction_reveal(L, r.head, r.radicand, r.denominator);
  } catch (const platform::Stop&) {
    return false;
  }
  return true;
}

// The drawing entries of one colour, the colour itself taken out, in order: the fraction
// drawn hidden and the same fraction drawn in parts must give the same list. Each entry is
// written as its kind, its other fields and its text; fills and status texts are left out.
std::vector<std::string> drawing_in(const platform::Headless& P, int colour) {
  std::vector<std::string> out;
  for (const testing::LogEntry& e : testing::parsed_log(P)) {
    if (e.kind == "fill" || e.matches("text", {{"h", 1}, {"v", 1}})) continue;
    if (!e.has("c") || e.num("c") != colour) continue;
    std::string entry = e.kind;
    for (const auto& [name, value] : e.fields)
      if (name != "c") entry += " " + name + "=" + value;
    out.push_back(entry + " \"" + e.text + "\"");
  }
  return out;
}

const Reveal kReveals[] = {
    {"-(-5)@!", "(-5)^2-4*3*(-1)ﾝ", "2*3"},  // b negative, c negative
    {"-9@!", "9^2-4*5*1ﾝ", "2*5"},          // b positive
    {"7@!", "49+16ﾝ", "2"},                 // a short denominator under a wide numerator
};

TEST(HiddenFractionReveal, EveryPartLandsOnItsHiddenLayout) {
  for (const Reveal& r : kReveals) {
    SCOPED_TRACE(r.head);
    platform::Headless P{"kkk"};
    shell::Lesson L{P};
    ASSERT_TRUE(reveal(r, L));
    std::vector<std::string> hidden = drawing_in(P, 15);
    std::vector<std::string> shown = drawing_in(P, 0);
    // The bar is in both: drawn hidden by the fraction, and shown by the reveal itself.
    std::sort(hidden.begin(), hidden.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, hidden);
    EXPECT_EQ(L.BUN, typeset::kOnLine);
    EXPECT_EQ(L.HROOT, typeset::kNoRoot) << "the radicand closes the root";
    EXPECT_EQ(P.pen_width(), 3);
    EXPECT_EQ(L.YI1, 260) << "the numerator's y";
    // The bar is the first line drawn, as long as the wider part.
    const testing::LogEntry bar = testing::log_entries(P, "line").at(0);
    EXPECT_EQ(L.XI2, 147 + bar.num("x2") - bar.num("x1")) << "the numerator is the wider part";
  }
}

TEST(HiddenFractionReveal, ShowsTheBarFirstThenOnePartPerKey) {
  const Reveal& r = kReveals[0];
  // Glyphs in colour 0 after 0, 1, 2 and 3 keys: none, "2×3", then "-(-5)±", then the
  // radicand (strokes and the root sign draw no glyph).
  const std::string parts[] = {"", "2×3", "2×3-(-5)±", "2×3-(-5)±(-5)2-4×3×(-1)"};
  for (int keys = 0; keys <= 3; ++keys) {
    SCOPED_TRACE(keys);
    platform::Headless P{std::string(static_cast<std::size_t>(keys), 'k')};
    shell::Lesson L{P};
    EXPECT_EQ(reveal(r, L), keys == 3);
    std::string shown;
    for (const testing::Glyph& g : testing::page_glyphs(P)) {
      if (g.colour == 0) shown += g.s;
    }
    EXPECT_EQ(shown, parts[keys]);
    // The bar is drawn before the first key, at the line + 25 with pen width 4.
    bool bar = false;
    for (const testing::LogEntry& e : testing::log_entries(P, "line"))
      bar |= e.matches("line", {{"c", 0}, {"y1", 295}, {"x1", 147}, {"pen", 4}});
    EXPECT_TRUE(bar);
  }
}

}  // namespace
}  // namespace pelimar
