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

// A number's text, with "+" before a positive one.
std::string signed_text(float v) { return (v > 0 ? "+" : "") + shell::number_text(v); }

// A line with two places to fill: `before`, a gap the width of `hidden` (held open by hidden
// text), `after`; then the end of the line.
struct FillInLine {
  std::string_view before, hidden, after, end;
};

// The line from (x, YI1 + 70) in colour 0; after a key the hidden text is shown in its gap,
// after the next `end` after the line, both in colour `reveal`; a key wait ends it.
void fill_in_line(shell::Lesson& L, float x, const FillInLine& line, float reveal) {
  const float gap_x = shell::text_step(L, x, L.YI1 + 70, 0, line.before);
  const float y = L.YI1;
  const float hidden_end = shell::hidden_text(L, gap_x, y, line.hidden);
  const float end_x = shell::text_step(L, hidden_end, y, 0, line.after);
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
  const float n = kRightSides[static_cast<std::size_t>(L.RND.draw(7, 1) - 1)];
  const float k = static_cast<float>(L.RND.draw(5, 1));
  return compose_solving_problem(drill, n, k);
}

SolvingProblem compose_solving_problem(int drill, float n, float k) {
  // The shift of (x+shift)^2 = n and the coefficient of x and the constant that follow.
  const float root_shift = drill == 1 ? -k : k;
  const float shift = -root_shift;
  const float square = shift * shift;
  const std::string coefficient = signed_text(2 * shift);
  const std::string constant = shell::number_text(n - square);
  const std::string n_text = shell::number_text(n);

  SolvingProblem p;
  p.line = drill == 1 ? "① x^2" + coefficient + "x=" + constant
                      : "② x^2" + coefficient + "x" + signed_text(-(n - square)) + "=0";
  if (drill == 2) {
    p.moved = "x^2" + coefficient + "x=";
    p.constant = constant;
  }
  p.left = "x^2" + coefficient + "x";
  p.square = signed_text(square);
  p.right = "=" + constant;
  p.shift = signed_text(shift);
  p.n = n_text;
  p.root_left = "x" + signed_text(shift) + "=";
  p.root = "@!" + n_text + "ﾝ";
  p.solution = shell::number_text(root_shift) + "@!" + n_text + "ﾝ";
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
