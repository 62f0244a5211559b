// Unit 4 page ②: quadratic equations solved by completing the square, a step per key. Drill
// ① (left column) starts from x^2+2kx=n-k^2, drill ② (right column) from x^2-2kx+(k^2-n)=0;
// k^2 is added to both sides in a gap held open by hidden text, the left side becomes a
// square, and the root gives the solution. Then the textbook note.
#include <array>
#include <string>
#include <string_view>

#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "pelimar/unit4/drills.h"
#include "pelimar/unit4/pages.h"

namespace pelimar {

namespace {

// Right sides n of (x±k)^2=n: none is a square, so the solution always holds a root.
constexpr std::array<float, 7> kRightSides{2, 3, 5, 6, 7, 10, 11};

// "+" before a positive number's text.
void sign(shell::Lesson& L, int i) {
  if (L.T(i) > 0) L.T_s(i) = "+" + L.T_s(i);
}

// A line with two places to fill: `before`, a gap the width of `hidden` (held open by hidden
// text), `after`; then the end of the line.
struct FillInLine {
  std::string_view before, hidden, after, end;
};

// The line from (x, YI1 + 70) in colour 0; after a key the hidden text is shown in its gap,
// after the next `end` after the line, both in colour `reveal`; a key wait ends it.
void fill_in_line(shell::Lesson& L, float x, const FillInLine& line, float reveal) {
  shell::text_step(L, x, L.YI1 + 70, 0, line.before);
  const float gap_x = L.XI2;
  const float y = L.YI1;
  shell::hidden_text(L, L.XI2, L.YI1, line.hidden);
  shell::text_step(L, L.XI2, L.YI1, 0, line.after);
  const float end_x = L.XI2;
  shell::wait_for_key(L);
  shell::text_step(L, gap_x, y, reveal, line.hidden);
  shell::wait_for_key(L);
  shell::text_step(L, end_x, y, reveal, line.end);
  shell::wait_for_key(L);
}

void show_problem(shell::Lesson& L, int drill) {
  const SolvingProblem p = make_solving_problem(L, drill);
  const float reveal = drill == 1 ? 7 : 3;
  L.XI1 = drill == 1 ? 44 : 704;
  L.YI1 = 90;
  shell::wipe_area(L, drill == 1 ? 0 : 704, 90, 1760, 1800);
  shell::text_step(L, L.XI1, 90, 0, p.line);
  if (drill == 2) {
    shell::wait_for_key(L);
    shell::text_step(L, L.XI1 + 45, L.YI1 + 70, 0, p.moved);
    shell::wait_for_key(L);
    shell::text_step(L, L.XI2, L.YI1, 3, p.constant);
    shell::wait_for_key(L);
  }

  // x^2+2kx [k^2] =n-k^2 [k^2]
  fill_in_line(L, L.XI1 + 45, {p.left, p.square, p.right, p.square}, reveal);
  // (x [±k] )^2= [n]
  fill_in_line(L, L.XI1 + 88, {"(x", p.shift, ")^2=", p.n}, reveal);

  shell::text_step(L, L.XI1 + 88, L.YI1 + 70, 0, p.root_left);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI2, L.YI1, reveal, p.root);
  shell::wait_for_key(L);
  shell::text_step(L, L.XI1 + 88, L.YI1 + 70, 0, "x=");
  shell::wait_for_key(L);
  shell::text_step(L, L.XI2, L.YI1, 5, p.solution);
}

}  // namespace

SolvingProblem make_solving_problem(shell::Lesson& L, int drill) {
  for (int i = 1; i <= 7; ++i) L.F(i) = kRightSides[static_cast<std::size_t>(i - 1)];
  const int no = L.RND.draw(7, 1);
  const float k = static_cast<float>(L.RND.draw(5, 1));
  return compose_solving_problem(L, drill, L.F(no), k);
}

SolvingProblem compose_solving_problem(shell::Lesson& L, int drill, float n, float k) {
  L.T(1) = drill == 1 ? -k : k;
  L.T(2) = n;
  L.T(3) = -L.T(1);
  L.T(4) = 2 * L.T(3);
  L.T(5) = L.T(3) * L.T(3);
  L.T(6) = L.T(2) - L.T(5);
  if (drill == 2) L.T(7) = -L.T(6);
  shell::fill_number_strings(L);
  sign(L, 3);
  sign(L, 4);
  sign(L, 5);
  if (drill == 2) sign(L, 7);

  SolvingProblem p;
  p.line = drill == 1 ? "① x^2" + L.T_s(4) + "x=" + L.T_s(6) : "② x^2" + L.T_s(4) + "x" + L.T_s(7) + "=0";
  if (drill == 2) {
    p.moved = "x^2" + L.T_s(4) + "x=";
    p.constant = L.T_s(6);
  }
  p.left = "x^2" + L.T_s(4) + "x";
  p.square = L.T_s(5);
  p.right = "=" + L.T_s(6);
  p.shift = L.T_s(3);
  p.n = L.T_s(2);
  p.root_left = "x" + L.T_s(3) + "=";
  p.root = "@!" + L.T_s(2) + "ﾝ";
  p.solution = L.T_s(1) + "@!" + L.T_s(2) + "ﾝ";
  return p;
}

void show_completing_square_drills_page(shell::Lesson& L) {
  shell::open_drill_page(L, 3, "課2 方程式を解きなさい。");
  for (int drill = 1; drill <= 2; ++drill) {
    shell::drill_loop(L, [&] { show_problem(L, drill); });
  }
  shell::wait_for_key(L);
  shell::textbook_note(L, 44, 570, 6, "教科書P71 問6　をしなさい。");
}

}  // namespace pelimar
