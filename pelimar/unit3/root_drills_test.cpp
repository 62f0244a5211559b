// Unit 3 page ①: the composed problems, where the five drills stand, drill ②'s square and
// its wipe, and every seed's problems solved by their answers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit3/drills.h"
#include "pelimar/unit3/pages.h"

namespace pelimar {
namespace {

using testing::Glyph;

// Each drill shown once (its key, then 1 at the prompt), then the four keys of item ⑥.
const std::string kOnePerDrill = "k1\rk1\rk1\rk1\rk1\rkkkk";

TEST(RootFormDrills, ComposeTheirProblemsAndAnswers) {
  struct Case {
    int drill;
    RootFormDraws draws;  // row, kind, offset, letter
    const char* line;
    const char* term;
    const char* root;
  };
  const Case cases[] = {
      {1, {3, 1, 1, 13}, "① M^2=5", "M", "@!5ﾝ"},
      {1, {4, 2, 1, 11}, "① x^2=16", "x", "@4"},
      {1, {1, 2, 1, 15}, "① P^2=1", "P", "@1"},
      {1, {7, 2, 1, 12}, "① y^2=49", "y", "@7"},
      {2, {7, 1, 3, 11}, "② (x+3)^2=11", "x+3", "@!11ﾝ"},
      {2, {5, 2, -1, 11}, "② (x-1)^2=25", "x-1", "@5"},
      {3, {2, 2, -5, 11}, "③ (x-5)^2=4", "x-5", "@2"},
      {3, {1, 1, 5, 11}, "③ (x+5)^2=2", "x+5", "@!2ﾝ"},
      // ④ and ⑤ hold -m before ±: signed only when negative.
      {4, {1, 1, -3, 11}, "④ (x+3)^2=2", "x+3", "-3@!2ﾝ"},
      {4, {7, 1, 5, 11}, "④ (x-5)^2=11", "x-5", "5@!11ﾝ"},
      {5, {6, 1, 4, 11}, "⑤ (x-4)^2-10=0", "x-4", "4@!10ﾝ"},
      {5, {3, 1, -1, 11}, "⑤ (x+1)^2-5=0", "x+1", "-1@!5ﾝ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const RootFormProblem p = compose_root_form(c.drill, c.draws);
    EXPECT_EQ(p.line, c.line);
    EXPECT_EQ(p.term, c.term);
    EXPECT_EQ(p.root, c.root);
  }
}

TEST(RootFormDrills, DrawTheirChoicesInOrder) {
  // The row, the kind (① to ③), the size and the sign of the offset (② to ⑤), the letter (①).
  for (int drill = 1; drill <= 5; ++drill) {
    SCOPED_TRACE(drill);
    platform::Headless P;
    shell::Lesson L{P};
    L.RND.seed_with(77);
    rt::Random R(77);
    const RootFormDraws d = draw_root_form(L, drill);
    EXPECT_EQ(d.row, R.draw(7, 1));
    if (drill <= 3) {
      EXPECT_EQ(d.kind, R.draw(2, 1));
    }
    if (drill >= 2) {
      const int size = R.draw(5, 1);
      EXPECT_EQ(d.offset, R.draw(2, 1) == 1 ? -size : size);
    }
    if (drill == 1) {
      EXPECT_EQ(d.letter, R.draw(5, 11));
    }
    EXPECT_EQ(L.RND.next(), R.next()) << "no draw more or less";
  }
}

// The problems' numbers read back from the composed texts.
struct Parsed {
  bool ok = false;
  float m = 0;  // (x+m)^2: 0 in drill ①
  float b = 0;  // the right side
  float centre = 0, radius = 0;  // the root value centre±radius
};

Parsed parse(int drill, const RootFormProblem& p) {
  Parsed out;
  std::smatch g;
  static const std::regex letter_line("^① ([xyMNP])\\^2=([0-9]+)$");
  static const std::regex square_line("^(?:②|③|④) \\((x[+-][1-5])\\)\\^2=([0-9]+)$");
  static const std::regex zero_line("^⑤ \\((x[+-][1-5])\\)\\^2-([0-9]+)=0$");
  static const std::regex whole_root("^@([0-9]+)$");
  static const std::regex surd("^(-?[0-9]+)?@!([0-9]+)ﾝ$");
  const std::regex& form = drill == 1 ? letter_line : drill == 5 ? zero_line : square_line;
  if (!std::regex_match(p.line, g, form) || g[1] != p.term) return out;
  out.b = std::stof(g[2]);
  if (drill > 1) out.m = std::stof(p.term.substr(1));
  if (std::regex_match(p.root, g, whole_root) && drill <= 3) {
    out.radius = std::stof(g[1]);
  } else if (std::regex_match(p.root, g, surd) && (drill >= 4) == g[1].matched) {
    out.centre = g[1].matched ? std::stof(g[1]) : 0;
    out.radius = std::sqrt(std::stof(g[2]));
  } else {
    return out;
  }
  out.ok = true;
  return out;
}

TEST(RootFormDrills, EverySeedsProblemsAreSolvedByTheirAnswers) {
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    platform::Headless P;
    shell::Lesson L{P};
    L.RND.seed_with(static_cast<unsigned>(seed));
    for (int drill = 1; drill <= 5; ++drill) {
      for (int problem = 0; problem < 3; ++problem) {
        const RootFormProblem p = compose_root_form(drill, draw_root_form(L, drill));
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + p.line + " / " + p.root);
        const Parsed q = parse(drill, p);
        ASSERT_TRUE(q.ok);
        // Drills ① to ③ ask for the root of the right side, ④ and ⑤ for x itself.
        for (float sign : {1.0f, -1.0f}) {
          const float x = q.centre + sign * q.radius;
          if (drill <= 3) {
            EXPECT_NEAR(x * x, q.b, 1e-4f);
          } else {
            EXPECT_NEAR((x + q.m) * (x + q.m) - q.b, 0, 1e-4f);
          }
        }
        for (const char* doubled : {"+-", "-+", "--", "++"}) {
          EXPECT_EQ(p.line.find(doubled), std::string::npos);
          EXPECT_EQ(p.root.find(doubled), std::string::npos);
        }
      }
    }
  }
}

TEST(RootFormDrills, EverySeedRunsThePageToItsEnd) {
  // Two problems in each drill (2, then 1 at the prompts), then item ⑥.
  const std::string keys = "k2\rk1\rk2\rk1\rk2\rk1\rk2\rk1\rk2\rk1\rkkkk";
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    platform::Headless P{keys};
    ASSERT_TRUE(testing::run_page(show_root_form_drills_page, P, seed));
    EXPECT_FALSE(P.keys_left());
    EXPECT_TRUE(testing::all_coordinates_finite(P));
    EXPECT_EQ(P.pen_width(), 5);
  }
}

TEST(RootFormDrills, StandInTwoColumns) {
  platform::Headless P{kOnePerDrill};
  ASSERT_TRUE(testing::run_page(show_root_form_drills_page, P, 5));

  // The problem numbers: ① to ③ at x 44, ④ and ⑤ at x 462.
  struct Place {
    const char* glyph;
    float x, y;
  };
  for (const Place& at : {Place{"①", 44, 110}, Place{"②", 44, 290}, Place{"③", 44, 470},
                          Place{"④", 462, 310}, Place{"⑤", 462, 470}, Place{"⑥", 748, 30}}) {
    SCOPED_TRACE(at.glyph);
    int found = 0;
    for (const Glyph& g : testing::page_glyphs(P)) {
      if (g.s != at.glyph) continue;
      EXPECT_EQ(g.x, at.x);
      EXPECT_EQ(g.y, at.y);
      ++found;
    }
    EXPECT_EQ(found, 1);
  }

  // The answer boxes, each drawn empty and again with its answer: 70 high from 13 above the
  // answer line; ③'s after "x-m=" (113 wide), ④'s and ⑤'s after "x=" (59).
  // Each as its corners x1, y1, x2, y2.
  using Corners = std::array<float, 4>;
  std::vector<Corners> boxes;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill")) {
    // (Drill ②'s square, at x 528, has the same colours.)
    if (e.matches("fill", {{"border", 3}, {"fill", 13}}) && e.num("x1") != 528)
      boxes.push_back({e.num("x1"), e.num("y1"), e.num("x2"), e.num("y2")});
  }
  const std::vector<Corners> expected = {
      {210, 30, 276, 74},  // the heading's box, 10 after "課1 次の" (156 wide)
      {132, 177, 220, 247}, {132, 177, 220, 247}, {88, 357, 264, 427},  {88, 357, 264, 427},
      {211, 537, 387, 607}, {211, 537, 387, 607}, {575, 377, 839, 447}, {575, 377, 839, 447},
      {575, 537, 839, 607}, {575, 537, 839, 607},
  };
  EXPECT_EQ(boxes, expected);

  // Wipes in the page colour above the status band: the page, the bands of ① to ⑤ and,
  // before drill ②'s square, the figure's own area.
  std::vector<Corners> wipes;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill")) {
    if (e.matches("fill", {{"border", 15}, {"fill", 15}}) && e.num("y1") < 639)
      wipes.push_back({e.num("x1"), e.num("y1"), e.num("x2"), e.num("y2")});
  }
  const std::vector<Corners> expected_wipes = {
      {0, 0, 1760, 1800},   {0, 110, 1320, 1410},   {0, 290, 1320, 2090},   {416, 90, 688, 250},
      {0, 470, 1320, 1770}, {462, 300, 1782, 1600}, {462, 460, 1782, 1760},
  };
  EXPECT_EQ(wipes, expected_wipes);
}

TEST(RootFormDrills, SquareOfDrillTwoShowsItsAreaAndTerm) {
  platform::Headless P{"k1\r"};  // up to drill ②'s key wait
  EXPECT_FALSE(testing::run_page(show_root_form_drills_page, P, 5));
  shell::Lesson L{P};
  L.RND.seed_with(5);
  compose_root_form(1, draw_root_form(L, 1));
  const RootFormProblem p = compose_root_form(2, draw_root_form(L, 2));

  int squares = 0;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill"))
    squares += e.matches("fill", {{"x1", 528}, {"y1", 90}, {"x2", 688}, {"y2", 250}, {"border", 3}, {"fill", 13},
                                  {"pen", 5}});
  EXPECT_EQ(squares, 1);
  // Dots in colour 3 down the square's left side, bulging 16 to the left.
  float left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const testing::LogEntry& e : testing::log_entries(P, "disc")) {
    if (e.num("r") != 0.5f) continue;
    EXPECT_EQ(e.num("c"), 3);
    left = std::min(left, e.num("x"));
    right = std::max(right, e.num("x"));
    top = std::min(top, e.num("y"));
    bottom = std::max(bottom, e.num("y"));
  }
  EXPECT_NEAR(left, 512, 0.01);
  EXPECT_NEAR(right, 528, 0.01);
  EXPECT_NEAR(top, 90, 0.01);
  EXPECT_NEAR(bottom, 250, 0.01);
  // The area in colour 0 inside the square, the term in colour 3 left of the arc.
  std::string area, label;
  for (const Glyph& g : testing::page_glyphs(P)) {
    if (g.x >= 528 && g.y < 250 && g.colour == 0) area += g.s;
    if (g.x < 512 && g.x >= 416 && g.y >= 90 && g.y < 250 && g.colour == 3) label += g.s;
  }
  EXPECT_EQ(area, p.area);
  EXPECT_EQ(label, p.term);  // "x", the sign stroke, the offset
}

// A seed whose drill ① draws a right side of 10 or 11 that is no square: its answer line
// "=±√10" or "=±√11" is the longest and reaches past x 352.
int seed_with_long_first_answer() {
  for (int seed = 0;; ++seed) {
    rt::Random R(static_cast<unsigned>(seed));
    const int row = R.draw(7, 1), kind = R.draw(2, 1);
    if (row >= 6 && kind == 1) return seed;
  }
}

TEST(RootFormDrills, DrillTwosFigureLeavesDrillOnesAnswerWhole) {
  const int seed = seed_with_long_first_answer();
  platform::Headless before{"k"};  // drill ① answered, waiting at its prompt
  EXPECT_FALSE(testing::run_page(show_root_form_drills_page, before, seed));
  platform::Headless after{"k1\r"};  // drill ②'s problem and square drawn
  EXPECT_FALSE(testing::run_page(show_root_form_drills_page, after, seed));

  // The end of the answer line, right of the box, left of the square's label.
  int inked = 0;
  for (int y = 177; y < 247; ++y) {
    for (int x = 221; x < 416; ++x) {
      ASSERT_EQ(before.pixel(x, y), after.pixel(x, y)) << x << "," << y;
      if (x >= 352 && before.pixel(x, y) != 0xFFFFFF) ++inked;
    }
  }
  EXPECT_GT(inked, 0) << "the answer reaches past x 352";
}

TEST(RootFormDrills, ANewProblemOfDrillTwoWipesItsFigureFirst) {
  platform::Headless P{"k1\rk2\r"};  // a second problem of drill ②
  EXPECT_FALSE(testing::run_page(show_root_form_drills_page, P, 9));
  std::string order;
  for (const testing::LogEntry& e : testing::parsed_log(P)) {
    if (e.matches("fill", {{"x1", 416}, {"y1", 90}, {"x2", 688}, {"y2", 250}, {"border", 15}, {"fill", 15}}))
      order += "w";
    if (e.matches("fill", {{"x1", 528}, {"y1", 90}, {"x2", 688}, {"y2", 250}, {"border", 3}, {"fill", 13}}))
      order += "s";
    if (e.matches("disc", {{"r", 0.5f}}) && order.back() != 'a') order += "a";
  }
  EXPECT_EQ(order, "wsawsa");
}

}  // namespace
}  // namespace pelimar
