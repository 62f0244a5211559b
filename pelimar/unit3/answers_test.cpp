// Unit 3's worked answer of 問4, shown a part a key.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit3/pages.h"

namespace pelimar {
namespace {

using testing::Glyph;

TEST(Unit3Answers, Q4ShowsOnePartPerKey) {
  // The label of the part each key adds, where it stands: (3) on the heading's line at x 600,
  // (4) 60 below the last line of (3).
  struct Case {
    int keys;
    const char* label;
    float x, y;
  };
  for (const Case& c : {Case{1, "1", 30, 70}, Case{2, "2", 30, 320}, Case{3, "3", 600, 20},
                        Case{4, "4", 600, 330}}) {
    SCOPED_TRACE(c.label);
    platform::Headless P{std::string(static_cast<std::size_t>(c.keys), 'k')};
    testing::run_page(show_q4_answer_page, P);
    int labels = 0;
    bool found = false;
    for (const Glyph& g : testing::page_glyphs(P)) {
      if (g.colour != 3) continue;
      labels += g.s == "(";
      found |= g.s == c.label && g.x == c.x + 27 && g.y == c.y;
    }
    EXPECT_EQ(labels, c.keys);
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace pelimar
