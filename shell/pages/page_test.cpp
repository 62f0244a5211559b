// The page conventions: step tables along the line cursor, answer boxes, notes and the
// drill loop.
#include "shell/pages/page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/pages/answer_rows.h"
#include "shell/pages/page_steps.h"
#include "platform/testing/log_query.h"
#include "shell/lesson/wipes.h"

namespace shell {
namespace {

using platform::testing::log_entries;
using platform::testing::log_lines;
using platform::testing::LogEntry;

// (x, y, colour) of each glyph drawn with the markup drawer's digit magnification.
struct At {
  float x, y;
  int c;
  bool operator==(const At&) const = default;
};
std::vector<At> digits(const platform::Headless& P) {
  std::vector<At> out;
  for (const LogEntry& e : log_entries(P, "text")) {
    if (e.num("h") == 3 && e.num("v") == 3) out.push_back({e.num("x"), e.num("y"), static_cast<int>(e.num("c"))});
  }
  return out;
}

TEST(PageSteps, RowsFollowTheLineCursor) {
  using namespace steps;
  // A digit advances the pen 27 pixels.
  constexpr Step rows[] = {
      layout(30, 66, 30),
      text_row(xi0(), line(), 3, "12"),                      // (30, 30), ends at 84
      text_row(after_text(27), line(), 0, "3").kept(),       // (111, 30), the cursor stays at 84
      text_row(after_text(), line(), 5, "4").saving(2, 44),  // (84, 30), ends at 111: saves (155, 30)
      text_row(xi1(10), line(50), 0, "5"),                   // (76, 80)
      text_row(xj(2), yj(2), 7, "6"),                        // (155, 30)
      cursor(500, 200),
      text_row(xi1(-72), at(400), 0, "7"),  // (428, 400)
      text_row(at(5), line(-120), 0, "8"),  // (5, 280)
  };
  platform::Headless P;
  Lesson L{P};
  steps::run_steps(L, rows);
  const std::vector<At> expected{{30, 30, 3}, {57, 30, 3},  {111, 30, 0},  {84, 30, 5},
                                 {76, 80, 0}, {155, 30, 7}, {428, 400, 0}, {5, 280, 0}};
  EXPECT_EQ(digits(P), expected);
  EXPECT_EQ(L.XI0, 30);
  EXPECT_EQ(L.XI1, 500);
  EXPECT_EQ(L.XI2, 32);
  EXPECT_EQ(L.YI1, 280);
}

// A stretch run as a nested table: it goes on from the outer rows' saved place and saves one
// of its own for them.
constexpr steps::Step kNestedStretch[] = {
    steps::text_row(steps::xj(1), steps::yj(1), 5, "3").saving(2, 0),  // (94, 30), ends at 121
};

// Saved places belong to one run of a table, its nested tables and its actions: a later run
// starts without them.
TEST(PageSteps, SavedPlacesLastOneRun) {
  using namespace steps;
  constexpr Step rows[] = {
      layout(30, 30, 30),
      text_row(xi1(), line(), 0, "12").saving(1, 10),  // (30, 30), ends at 84: saves (94, 30)
      nested_steps<&kNestedStretch>(),                 // saves (121, 30)
      action([](Lesson& L, const SavedPlaces& saved) {
        L.XI1 = saved[2].x;
        L.YI1 = saved[2].y + 100;
      }),
      text_row(xi1(), line(), 7, "4"),  // (121, 130)
  };
  constexpr Step later_run[] = {text_row(xj(1), yj(1), 0, "5")};  // (0, 0): nothing saved yet
  platform::Headless P;
  Lesson L{P};
  steps::run_steps(L, rows);
  steps::run_steps(L, later_run);
  const std::vector<At> expected{{30, 30, 0}, {57, 30, 0}, {94, 30, 5}, {121, 130, 7}, {0, 0, 0}};
  EXPECT_EQ(digits(P), expected);
}

TEST(PageSteps, WipesPenWidthAndKeyWaits) {
  using namespace steps;
  constexpr Step rows[] = {wipe_page(1320, 1500), pen_width(5), key_wait(),
                           wipe(0, 110, 1320, 1300)};
  platform::Headless P{"k"};
  Lesson L{P};
  steps::run_steps(L, rows);
  const auto fills = log_lines(P, "fill");
  ASSERT_GE(fills.size(), 3u);
  EXPECT_EQ(fills.front(), "fill x1=0 y1=0 x2=1320 y2=1500 border=15 fill=15 pen=3");
  EXPECT_EQ(fills.back(), "fill x1=0 y1=110 x2=1320 y2=1410 border=15 fill=15 pen=5");
  EXPECT_FALSE(P.keys_left());
  EXPECT_EQ(P.pen_width(), 5);  // left in force
}

// A wipe row draws what the shell routine of the same name draws.
TEST(PageSteps, WipeRowsMatchTheirShellRoutines) {
  struct Case {
    const char* name;
    steps::Step row;
    void (*routine)(Lesson&);
  };
  const std::vector<Case> cases = {
      {"window", steps::wipe_window(), [](Lesson& L) { wipe_window(L); }},
      {"page", steps::wipe_page(1320, 1300), [](Lesson& L) { wipe_page(L, 1320, 1300); }},
      {"area", steps::wipe(88, 340, 440, 240), [](Lesson& L) { wipe_area(L, 88, 340, 440, 240); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless by_row, by_routine;
    Lesson row_lesson{by_row}, routine_lesson{by_routine};
    const steps::Step rows[] = {c.row};
    steps::run_steps(row_lesson, rows);
    c.routine(routine_lesson);
    EXPECT_EQ(by_row.log(), by_routine.log());
    EXPECT_EQ(platform::testing::log_entries(by_row, "fill").size(), 1u);
  }
}

TEST(PageSteps, BoxRowsKeepTheirPlaceForTheirValue) {
  using namespace steps;
  constexpr Step rows[] = {
      layout(30, 66, 30),
      text_row(xi1(), line(50), 0, "12"),                       // (66, 80), ends at 120
      box_row(after_text(10), line(), 60, 44, "①").keeping(2),  // (130, 80) to (190, 124)
      text_row(after_text(10), line(), 0, "3"),                 // (200, 80)
      kept_box(2, 60, 44, "4"),                                 // the same box, now with 4
  };
  platform::Headless P;
  Lesson L{P};
  steps::run_steps(L, rows);
  // The kept place is the run's own: the lesson's arrays T and F are left as they were.
  EXPECT_EQ(L.T(2), 0);
  EXPECT_EQ(L.F(2), 0);
  const auto fills = log_lines(P, "fill");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0], "fill x1=130 y1=80 x2=190 y2=124 border=3 fill=13 pen=3");
  EXPECT_EQ(fills[1], fills[0]);
  // The value centred in the box ((60 - 27) / 2 = 16.5 in), in colour 5.
  const std::vector<At> expected{{66, 80, 0}, {93, 80, 0}, {200, 80, 0}, {146.5, 80, 5}};
  EXPECT_EQ(digits(P), expected);
  EXPECT_EQ(L.XI2, 190);  // the refilled box's right edge
}

struct Mark {
  float x, y;
  const char* t;
};
constexpr Mark kMark{300, 90, "7"};
void draw_mark(Lesson& L, const Mark& m) { text_step_cursor_kept(L, m.x, m.y, 5, m.t); }
void draw_digit(Lesson& L, int x, char d) {
  text_step_cursor_kept(L, static_cast<float>(x), 40, 3, std::string(1, d));
}

constexpr steps::Step kInner[] = {steps::action<draw_digit, 100, '3'>(), steps::action<draw_digit, 140, '4'>()};

// An action step passes its arguments, a pointer to a constant as what it points to; a
// nested table runs where its step stands.
TEST(PageSteps, ActionsCarryTheirArguments) {
  using namespace steps;
  constexpr Step rows[] = {action<draw_digit, 20, '1'>(), action<draw_mark, &kMark>(),
                           nested_steps<&kInner>(), action<draw_digit, 60, '2'>()};
  platform::Headless P;
  Lesson L{P};
  steps::run_steps(L, rows);
  const std::vector<At> expected{{20, 40, 3}, {300, 90, 5}, {100, 40, 3}, {140, 40, 3}, {60, 40, 3}};
  EXPECT_EQ(digits(P), expected);
}

// The worked-answer rows: label at XI0, first line on its line at XI1, working lines and the
// result below; a whole answer built at once draws the same rows.
TEST(AnswerRows, LabelFirstWorkResultAlongTheColumns) {
  using namespace answers;
  constexpr Step rows[] = {
      column({.label_x = 30, .line_x = 111, .top = 20}),
      label(50, "1"),        // (30, 70)
      first("2"),            // (111, 70)
      after("3", 7),         // (138, 70)
      work("4"),             // (111, 120)
      work("5", 60, 3),      // (111, 180)
      result("6", 70, 80),   // (191, 250)
  };
  platform::Headless P;
  Lesson L{P};
  steps::run_steps(L, rows);
  const std::vector<At> expected{{30, 70, 3},   {111, 70, 0}, {138, 70, 7},
                                 {111, 120, 0}, {111, 180, 3}, {191, 250, 5}};
  EXPECT_EQ(digits(P), expected);

  std::vector<Step> built{column({.label_x = 30, .line_x = 111, .top = 20})};
  add_answer(built, "1", 50, {"2", "4", "6"}, 60);
  platform::Headless whole_surface;
  Lesson whole{whole_surface};
  steps::run_steps(whole, built);
  const std::vector<At> whole_expected{{30, 70, 3}, {111, 70, 0}, {111, 130, 0}, {111, 190, 5}};
  EXPECT_EQ(digits(whole_surface), whole_expected);
}

TEST(AnswerBox, CentredOnTheTextLineAndFilledLater) {
  platform::Headless P;
  Lesson L{P};
  answer_box(L, 100, 200, 176, 70, "");
  EXPECT_EQ(L.XI2, 276);
  EXPECT_EQ(L.YI1, 200);
  answer_box(L, 100, 200, 176, 70, "12");
  const auto fills = log_lines(P, "fill");
  ASSERT_EQ(fills.size(), 2u);
  // 13 above the line to 57 below it, border 3, fill 13, both times.
  EXPECT_EQ(fills[0], "fill x1=100 y1=187 x2=276 y2=257 border=3 fill=13 pen=3");
  EXPECT_EQ(fills[1], fills[0]);
  // The text on the line, centred, in colour 5: (176 - 54) / 2 = 61.
  const std::vector<At> expected{{161, 200, 5}, {188, 200, 5}};
  EXPECT_EQ(digits(P), expected);
}

// A box from its top: the text 2 under the top of a 48-high box, centred, and the cursor at
// the box's right edge on the box's top line.
TEST(BoxedTextStep, BoxFromItsTopAndTheCursorAfterIt) {
  platform::Headless P;
  Lesson L{P};
  L.XI2 = 0, L.YI1 = 0;
  boxed_text_step(L, 420, 30, 40, 48, 4, 3, 13, "7");
  EXPECT_EQ(log_lines(P, "fill"),
            std::vector<std::string>{"fill x1=420 y1=30 x2=460 y2=78 border=4 fill=3 pen=3"});
  EXPECT_EQ(L.XI2, 460);
  EXPECT_EQ(L.YI1, 30);
  const std::vector<At> d = digits(P);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].y, 32);
  EXPECT_EQ(d[0].c, 13);
  EXPECT_GT(d[0].x, 420);
  EXPECT_LT(d[0].x, 440);
}

// A figure's box draws the same box and leaves the line cursor where it was; X ends at the
// box's right edge, where the next box of a row begins.
TEST(BoxedTextCursorKept, SameBoxWithTheCursorLeftAlone) {
  platform::Headless step_log, kept_log;
  Lesson step{step_log}, kept{kept_log};
  boxed_text_step(step, 420, 30, 40, 48, 4, 3, 13, "7");
  kept.XI2 = 111, kept.YI1 = 222;
  boxed_text_cursor_kept(kept, 420, 30, 40, 48, 4, 3, 13, "7");
  EXPECT_EQ(kept_log.log(), step_log.log());
  EXPECT_EQ(kept.XI2, 111);
  EXPECT_EQ(kept.YI1, 222);
  EXPECT_EQ(kept.X, 460);
}

TEST(TextbookNote, ContinuationFiftyLower) {
  platform::Headless P;
  Lesson L{P};
  textbook_note(L, 880, 270, 7, "1", "2");
  const std::vector<At> expected{{880, 270, 7}, {880, 320, 7}};
  EXPECT_EQ(digits(P), expected);
  EXPECT_EQ(L.YI1, 320);
}

TEST(HiddenText, TakesItsPlaceInThePageColour) {
  platform::Headless P;
  Lesson L{P};
  hidden_text(L, 88, 270, "12");
  const std::vector<At> expected{{88, 270, 15}, {115, 270, 15}};
  EXPECT_EQ(digits(P), expected);
  EXPECT_EQ(L.XI2, 142);
}

TEST(DrillLoop, EndsOnlyOnTheValueOne) {
  struct Case {
    const char* keys;
    int problems;
  };
  const Case cases[] = {
      {"1\r", 1},
      {"2/2\r", 1},
      {"0\r\r11\r-1\r1\r", 5},  // 0, an empty entry, 11 and -1 all draw another
      {"1.5\r3/3\r", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    platform::Headless P{c.keys};
    Lesson L{P};
    int problems = 0;
    drill_loop(L, [&] { ++problems; });
    EXPECT_EQ(problems, c.problems);
    EXPECT_FALSE(P.keys_left());
  }
}

TEST(DrillLoop, AProblemSeesTheValueTypedBeforeIt) {
  platform::Headless P{"5\r0\r1\r"};
  Lesson L{P};
  std::vector<float> seen;
  drill_loop(
      L, [&](float typed) { seen.push_back(typed); }, 5);
  EXPECT_EQ(seen, (std::vector<float>{5, 5, 0}));
}

}  // namespace
}  // namespace shell
