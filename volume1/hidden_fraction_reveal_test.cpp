// The reveal of a hidden fraction: what shows before each key, and that every revealed part
// lands on its hidden layout.
#include "volume1/hidden_fraction_reveal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/log_query.h"
#include "volume1/test_pages.h"

namespace volume1 {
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
// drawn hidden and the same fraction drawn in parts must give the same list.
std::vector<std::string> drawing_in(const platform::Headless& P, int colour) {
  const std::string tag = " c=" + std::to_string(colour);
  std::vector<std::string> out;
  for (const std::string& e : P.log()) {
    if (e.starts_with("fill ") || e.find(" h=1 v=1 ") != std::string::npos) continue;
    const std::size_t at = e.find(tag + " ");
    if (at == std::string::npos) continue;
    out.push_back(e.substr(0, at) + e.substr(at + tag.size()));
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
    EXPECT_EQ(L.XI2, 147 + L.NAGA) << "the numerator is the wider part";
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
    for (const std::string& e : platform::testing::log_lines(P, "line")) {
      bar |= platform::testing::log_value(e, "c") == 0 && platform::testing::log_value(e, "y1") == 295 &&
             platform::testing::log_value(e, "x1") == 147 && platform::testing::log_value(e, "pen") == 4;
    }
    EXPECT_TRUE(bar);
  }
}

}  // namespace
}  // namespace volume1
