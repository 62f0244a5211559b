// Unit 3 page ③: the composed working of (x-a)^2=b^2, where each step appears, and every
// seed's problems solved by the solutions shown.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit3/drills.h"
#include "pelimar/unit3/pages.h"

namespace pelimar {
namespace {

using testing::Glyph;

// The cases pair both signs of a with small and large b, and a=±b gives a zero solution. For b=3,
// a=-3 the term takes the sign of -a, so it reads "x+3=", while the steps add a itself: "3-3" is 0
// and "-3-3" is -6.
TEST(WholeRootDrill, ComposesItsWorkingWithoutDoubleSigns) {
  struct Case {
    int b, a;
    const char* line;
    const char* term;
    const char* root;
    const char* plus;
    const char* minus;
    const char* first;
    const char* second;
    const char* solutions;
  };
  const Case cases[] = {
      {3, 3, "⑦ (x-3)^2=9", "x-3=", "@3", "3", "-3", "3+3", "-3+3", "x=6,x=0"},
      {3, -3, "⑦ (x+3)^2=9", "x+3=", "@3", "3", "-3", "3-3", "-3-3", "x=0,x=-6"},
      {1, -5, "⑦ (x+5)^2=1", "x+5=", "@1", "1", "-1", "1-5", "-1-5", "x=-4,x=-6"},
      {7, 2, "⑦ (x-2)^2=49", "x-2=", "@7", "7", "-7", "7+2", "-7+2", "x=9,x=-5"},
      {1, 5, "⑦ (x-5)^2=1", "x-5=", "@1", "1", "-1", "1+5", "-1+5", "x=6,x=4"},
      {7, -5, "⑦ (x+5)^2=49", "x+5=", "@7", "7", "-7", "7-5", "-7-5", "x=2,x=-12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const WholeRootProblem p = compose_whole_root(c.b, c.a);
    EXPECT_EQ(p.line, c.line);
    EXPECT_EQ(p.term, c.term);
    EXPECT_EQ(p.root, c.root);
    EXPECT_EQ(p.plus, c.plus);
    EXPECT_EQ(p.minus, c.minus);
    EXPECT_EQ(p.first, c.first);
    EXPECT_EQ(p.second, c.second);
    EXPECT_EQ(p.solutions, c.solutions);
  }
}

// A second generator with the same seed replays the draws, so changing their order or ranges in
// draw_whole_root shows up here. The sign is a draw of its own, taken after the size, and 1 makes
// a negative.
TEST(WholeRootDrill, DrawsTheRowThenTheSizeAndSignOfA) {
  for (unsigned seed : {1u, 2u, 3u, 50u}) {
    platform::Headless P;
    shell::Lesson L{P};
    L.RND.seed_with(seed);
    rt::Random R(seed);
    const WholeRootDraws d = draw_whole_root(L);
    EXPECT_EQ(d.b, R.draw(7, 1));
    const int size = R.draw(5, 1);
    EXPECT_EQ(d.a, R.draw(2, 1) == 1 ? -size : size);
  }
}

TEST(WholeRootDrill, EverySeedsSolutionsSolveTheirProblems) {
  // The first group keeps its sign, so `shift` is -a: "(x-3)^2=9" gives -3 and 9, and the solution
  // 6 checks as (6-3)^2=9. A shift of zero or beyond 5 does not match.
  static const std::regex line("^⑦ \\(x([+-][1-5])\\)\\^2=([0-9]+)$");
  static const std::regex solutions("^x=(-?[0-9]+),x=(-?[0-9]+)$");
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    platform::Headless P;
    shell::Lesson L{P};
    L.RND.seed_with(static_cast<unsigned>(seed));
    for (int problem = 0; problem < 3; ++problem) {
      const WholeRootDraws d = draw_whole_root(L);
      const WholeRootProblem p = compose_whole_root(d.b, d.a);
      SCOPED_TRACE("seed " + std::to_string(seed) + ": " + p.line + " " + p.solutions);
      std::smatch q, s;
      // These stop the test on a mismatch, because std::stoi below throws on an empty group. The
      // groups point into p.line and p.solutions, so `p` must outlive them.
      ASSERT_TRUE(std::regex_match(p.line, q, line));
      ASSERT_TRUE(std::regex_match(p.solutions, s, solutions));
      const int shift = std::stoi(q[1]), right = std::stoi(q[2]);
      const int x1 = std::stoi(s[1]), x2 = std::stoi(s[2]);
      EXPECT_EQ((x1 + shift) * (x1 + shift), right);
      EXPECT_EQ((x2 + shift) * (x2 + shift), right);
      EXPECT_GT(x1, x2) << "a+b first";
      for (const std::string& t : {p.first, p.second, p.solutions}) {
        for (const char* doubled : {"+-", "-+", "--", "++"}) EXPECT_EQ(t.find(doubled), std::string::npos);
      }
    }
  }
}

TEST(WholeRootDrill, EverySeedRunsThePageToItsEnd) {
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    // Each problem takes six keys; 0 then asks for another problem, 1 leaves the drill, and the
    // last six step through the worked item.
    platform::Headless P{"kkkkkk0\rkkkkkk1\rkkkkkk"};
    ASSERT_TRUE(testing::run_page(show_whole_root_drill_page, P, seed));
    EXPECT_FALSE(P.keys_left());
    EXPECT_TRUE(testing::all_coordinates_finite(P));
  }
}

// A seed whose first problem is (x-3)^2=9.
int seed_for_a_equal_to_b() {
  // The search ends only at a seed that draws b=3 and a=3 first, so the ranges in draw_whole_root
  // must keep both values.
  for (int seed = 0;; ++seed) {
    platform::Headless P;
    shell::Lesson L{P};
    L.RND.seed_with(static_cast<unsigned>(seed));
    const WholeRootDraws d = draw_whole_root(L);
    if (d.b == 3 && d.a == 3) return seed;
  }
}

TEST(WholeRootDrill, RevealsOneStepPerKeyInItsPlace) {
  // (x-3)^2=9: the last glyph drawn before each key wait. Working lines at x 132, 70 apart;
  // "x-3=" is 113 wide, "x=" 59; the gaps after the first equation are 44 and 132.
  struct Case {
    int keys;
    const char* glyph;
    int colour;
    float x, y;
  };
  // A digit, sign or comma is 27 wide. The -3 of the second equation therefore starts at
  // 245+44+27+113=429, and the last digit of "-3+3" at 409+3*27=490.
  const Case cases[] = {
      {0, "=", 0, 217, 180},  // x-3= (the "=" drawn 4 right of the pen)
      {1, "3", 3, 272, 180},  // ±3 after it
      {2, "=", 0, 401, 250},  // x-3= ,x-3=
      {3, "3", 3, 456, 250},  // 3 at 245 and -3 at 429
      {4, "=", 0, 381, 320},  // x= ,x=
      {5, "3", 3, 490, 320},  // 3+3 at 191 and -3+3 at 409
      {6, "0", 5, 304, 390},  // x=6,x=0
  };
  const int seed = seed_for_a_equal_to_b();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // With no key left the page stops at its next wait and run_page returns false, so the last
    // glyph logged belongs to the step under test.
    platform::Headless P{std::string(static_cast<std::size_t>(c.keys), 'k')};
    EXPECT_FALSE(testing::run_page(show_whole_root_drill_page, P, seed));
    Glyph last;
    testing::last_text(P, &last);
    EXPECT_EQ(last.s, c.glyph);
    EXPECT_EQ(last.colour, c.colour);
    EXPECT_EQ(last.x, c.x);
    EXPECT_EQ(last.y, c.y);
  }
}

TEST(WholeRootDrill, ANewProblemWipesFromTheProblemLineDown) {
  platform::Headless P{"kkkkkk2\r"};
  EXPECT_FALSE(testing::run_page(show_whole_root_drill_page, P, 4));
  int band_wipes = 0;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill"))
    band_wipes += e.matches("fill", {{"x1", 0}, {"y1", 110}, {"x2", 1760}, {"y2", 1910}, {"border", 15}, {"fill", 15}});
  // One wipe comes with the first problem and one with the problem that answer 2 brings. Its top
  // is the problem's 30 plus 80.
  EXPECT_EQ(band_wipes, 2);
}

}  // namespace
}  // namespace pelimar
