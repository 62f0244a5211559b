/*
 * Makes, shows and answers the random square-root problems of unit 2. A problem starts as a table
 * row picked through the repeat guard; except in drill ①, coefficients are drawn and b is computed
 * backwards from the root, so the answer fits the equation. The texts are then composed from these
 * numbers without further draws. Each new problem is laid out again from the same band top, with
 * XI1 and YI1 holding the position, while MAESU carries the last recorded row from one drill into
 * the next.
 */
#include "pelimar/unit2/drills.h"

#include <array>
#include <span>
#include <string_view>

#include "shell/figures/figure_points.h"
#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"

namespace pelimar {

namespace {

// Drill ①: x^2=n with its answer and the area written in the square, row by row.
struct SquareRow {
  std::string_view problem, answer, area;
};
// Rows 1 to 5 keep a root in the answer, rows 6 to 10 come out whole. The row count must agree
// with the 10 in draw_square_row.
constexpr std::array<SquareRow, 10> kSquares{{
    {"x^2=2", "@!2ﾝ", "2"},
    {"x^2=3", "@!3ﾝ", "3"},
    {"x^2=5", "@!5ﾝ", "5"},
    {"x^2=6", "@!6ﾝ", "6"},
    {"x^2=10", "@!10ﾝ", "10"},
    {"x^2=4", "@2", "4"},
    {"x^2=9", "@3", "9"},
    {"x^2=16", "@4", "16"},
    {"x^2=100", "@10", "100"},
    {"x^2=121", "@11", "121"},
}};

// The circled number and blank that open a drill's problem line.
std::string label(int number) {
  // Indexed by the drill number itself, hence the empty entry 0; at() throws for a number above
  // 12.
  static constexpr std::array<std::string_view, 13> kCircled{
      "", "① ", "② ", "③ ", "④ ", "⑤ ", "⑥ ", "⑦ ", "⑧ ", "⑨ ", "⑩ ", "⑪ ", "⑫ "};
  return std::string(kCircled.at(static_cast<std::size_t>(number)));
}

float draw_square_row(PelimarLesson& L) { return pick_drill_row(L, 10, 3); }

bool whole_root(int number) { return number == 2 || number == 4; }

// ② and ④: ax^2=b with b/a a perfect square s^2; ③ and ⑤: b/a = s without a square factor.
DrillValues draw_coefficient_values(PelimarLesson& L, int number) {
  const bool whole = whole_root(number);
  DrillValues v;
  // The row is drawn before a; swapping the two draws would change the problems a seed gives.
  v.no = whole ? pick_drill_row(L, 7, 1) : pick_drill_row(L, 10, 3);
  const float s = drill_table_value(number, v.no);
  v.a = static_cast<float>(whole ? L.RND.draw(5, 2) : L.RND.draw(9, 2));
  // Drill ② with row 4 has s = 6; a = 3 gives b = 3*6*6 = 108 and the answer 6. Drill ③ with s = 2
  // and a = 3 gives b = 6 and the answer √2.
  v.b = whole ? v.a * s * s : v.a * s;
  return v;
}

// ⑦: x^2=a^2·s; ⑧ and ⑨: kx^2=k·a^2·s.
DrillValues draw_surd_values(PelimarLesson& L, int number) {
  const bool plain = number == 7;
  DrillValues v;
  v.no = pick_drill_row(L, plain ? 4 : 3, 1);
  const float s = drill_table_value(number, v.no);
  if (plain) {
    v.a = static_cast<float>(L.RND.draw(4, 2));
    v.b = v.a * v.a * s;
  } else {
    v.a = static_cast<float>(L.RND.draw(3, 2));
    v.k = static_cast<float>(L.RND.draw(3, 2));
    // With k = 4, a = 4 and s = 5, b is 4*16*5 = 320; dividing by k leaves 80, whose root is 4√5.
    // The table holds only square-free s, so the root cannot be simplified further.
    v.b = v.k * v.a * v.a * s;
  }
  return v;
}

// ⑪ and ⑫: x^2=s/a^2, where a never equals s.
DrillValues draw_fraction_values(PelimarLesson& L, int number) {
  DrillValues v;
  v.no = pick_drill_row(L, 4, 1);
  const float s = drill_table_value(number, v.no);
  v.a = static_cast<float>(L.RND.draw(4, 2));
  // Here a is 2 to 5, so s = 5 with a = 5 becomes a = 6, the one way to reach 6. It must come
  // before b is computed, or b would not be a^2.
  if (v.a == s) v.a = v.a + 1;
  v.b = v.a * v.a;
  return v;
}

// Drill ①'s square of area n at (x, y) with the dotted arc "x" down its left side.
void draw_square_figure(shell::Lesson& L, float x, float y, const std::string& area) {
  shell::boxed_text_cursor_kept(L, x, y, 160, 160, 3, 13, 0, area);
  shell::dotted_arc(L, x, y, x, y + 160,
                    {.side = shell::kRightOfChord, .bulge = 16, .step = 5, .dots = 8, .label_colour = 0}, "x");
}

void show_problem(PelimarLesson& L, const DrillLayout& d, float top) {
  const DrillProblem problem = make_drill_problem(L, d.number);
  // The text steps below move YI1, so it is set back to the band top for each problem.
  L.YI1 = top;
  shell::wipe_area(L, d.wipe_from_xi1 ? L.XI1 : 0, L.YI1 + d.wipe_dy, 1320, d.wipe_h);
  if (d.number == 1) draw_square_figure(L, L.XI1 + 616, L.YI1 + 60, problem.area);
  shell::text_step(L, L.XI1, L.YI1 + d.problem_dy, 0, problem.line);
  const float box_x = shell::text_step(L, L.XI1 + d.answer_dx, L.YI1 + d.answer_dy, 0, "x=") + 10;
  // YI1 is now on the "x=" line; both boxes use this saved position, so the answer lands exactly
  // on the empty box.
  const float box_y = L.YI1;
  shell::answer_box(L, box_x, box_y, 176, d.box_h, "");
  shell::wait_for_key(L);
  shell::answer_box(L, box_x, box_y, 176, d.box_h, problem.answer);
}

}  // namespace

float guard_drill_row(PelimarLesson& L, float drawn, float fallback) {
  if (drawn == L.MAESU) return fallback;
  L.MAESU = drawn;
  return drawn;
}

float pick_drill_row(PelimarLesson& L, int rows, float fallback) {
  // The fallback must itself lie in 1..rows, because it goes straight to the table lookup.
  return guard_drill_row(L, static_cast<float>(L.RND.draw(rows, 1)), fallback);
}

// The length of each table must match the row count its drill passes to pick_drill_row: a shorter
// table fails on the high rows, a longer one has rows that are never drawn.
float drill_table_value(int number, float no) {
  static constexpr float kWhole[] = {2, 3, 5, 6, 1, 10, 4};
  static constexpr float kSquareFree[] = {2, 3, 5, 6, 7, 10, 11, 13, 14, 15};
  static constexpr float kPlainSurds[] = {2, 3, 5, 6};
  static constexpr float kSurds[] = {2, 3, 5};
  static constexpr float kFractions[] = {2, 3, 5, 7};
  std::span<const float> table;
  switch (number) {
    case 2:
    case 4: table = kWhole; break;
    case 3:
    case 5: table = kSquareFree; break;
    case 7: table = kPlainSurds; break;
    case 8:
    case 9: table = kSurds; break;
    case 11:
    case 12: table = kFractions; break;
    default: rt::fail(rt::kIllegalCall);
  }
  const int row = rt::to_int(no);
  if (row < 1 || row > static_cast<int>(table.size())) rt::fail(rt::kSubscript);
  return table[static_cast<std::size_t>(row - 1)];
}

DrillValues draw_drill_values(PelimarLesson& L, int number) {
  switch (number) {
    case 1: return {.no = draw_square_row(L)};
    case 2:
    case 3:
    case 4:
    case 5: return draw_coefficient_values(L, number);
    case 7:
    case 8:
    case 9: return draw_surd_values(L, number);
    case 11:
    case 12: return draw_fraction_values(L, number);
  }
  rt::fail(rt::kIllegalCall);
}

// Depends only on its arguments. It looks s up again from the row and takes b as given, so v must
// hold a b that fits a, k and s.
DrillProblem compose_drill_problem(int number, const DrillValues& v) {
  if (number == 1) {
    const int row = rt::to_int(v.no);
    if (row < 1 || row > static_cast<int>(kSquares.size())) rt::fail(rt::kSubscript);
    const SquareRow& r = kSquares[static_cast<std::size_t>(row - 1)];
    return {label(1) + std::string(r.problem), std::string(r.answer), std::string(r.area)};
  }
  const std::string a = shell::number_text(v.a), b = shell::number_text(v.b), k = shell::number_text(v.k);
  const std::string s = shell::number_text(drill_table_value(number, v.no));
  // The x^2 term of the problem and the root that answers it.
  std::string term, root, line;
  if (number <= 5) {
    term = a + "x^2";
    root = whole_root(number) ? "@" + s : "@!" + s + "ﾝ";
    // ② and ③ show the form ax^2=b, ④ and ⑤ the same equation with b moved to the left: 3x^2=12
    // becomes 3x^2-12=0.
    line = number <= 3 ? term + "=" + b : term + "-" + b + "=0";
  } else if (number <= 9) {
    term = "x^2";
    root = "@" + a + "!" + s + "ﾝ";
    if (number == 7) {
      line = term + "=" + b;
    } else if (number == 8) {
      line = k + term + "=" + b;
    } else {
      line = k + term + "-" + b + "=0";
    }
  } else {
    // The fraction s/a^2 is shown as drawn, never reduced.
    term = "x^2";
    // The answer divides by a, the problem by b = a^2: s = 3 and a = 4 give 3/16 in the line and
    // √3/4 in the box.
    root = "@ﾀ!" + s + "ﾝ/" + a + "ﾀ";
    const std::string fraction = "ﾀ" + s + "/" + b + "ﾀ";
    line = number == 11 ? term + "=" + fraction : term + "-" + fraction + "=0";
  }
  return {label(number) + line, root, ""};
}

DrillProblem make_drill_problem(PelimarLesson& L, int number) {
  return compose_drill_problem(number, draw_drill_values(L, number));
}

float run_unit2_drill(shell::Lesson& lesson, const DrillLayout& d, float top) {
  PelimarLesson& L = pelimar_lesson(lesson);
  // Set before the loop, since show_problem reads XI1 for the wipe, the texts and the box.
  L.XI1 = d.xi1;
  shell::drill_loop(L, [&] { show_problem(L, d, top); });
  return L.YI1 + d.next_dy;
}

}  // namespace pelimar
