#include "pelimar/unit5/formula_problem.h"

#include "shell/numbers/number_strings.h"
#include "shell/numbers/square_root.h"
#include "pelimar/unit5/coefficient_texts.h"

namespace pelimar {

const FormulaTable kFormulaProblems = {{
    {3, -5, -1},
    {1, -7, -4},
    {5, 9, 1},
    {2, -3, -1},
    {1, -1, -1},
    {1, -9, 6},
    {1, 1, -1},
    {1, 9, 16},
    {2, 7, 1},
    {2, -3, -1},
}};

void set_formula_row(shell::Lesson& L, const FormulaTable& table, int no) {
  for (int i = 1; i <= 10; ++i) {
    const FormulaRow& r = table[static_cast<std::size_t>(i - 1)];
    L.F(10 + i) = r.a;
    L.F(20 + i) = r.b;
    L.F(30 + i) = r.c;
  }
  for (int i = 1; i <= 3; ++i) {
    L.F(i) = L.F(10 * i + no);
    L.T(i) = L.F(i);
    L.T(3 + i) = L.F(i);
  }
  L.T(7) = 2 * L.T(4);
  L.T(8) = -L.T(5);
  L.T(9) = L.T(5) * L.T(5);
  L.T(10) = (-4 * L.T(4)) * L.T(6);
  L.T(11) = L.T(9) + L.T(10);
}

void simplify_discriminant_root(shell::Lesson& L) {
  const shell::SquareRoot root = shell::simplify_square_root(L.T(11));
  L.T(12) = root.k;
  L.T(13) = root.r;
}

int draw_row_number(shell::Lesson& L) { return L.RND.draw(10, 1); }

int pick_formula_problem(shell::Lesson& L) {
  const int no = draw_row_number(L);
  set_formula_row(L, kFormulaProblems, no);
  shell::fill_number_strings(L);
  format_coefficient_texts(L);
  return no;
}

}  // namespace pelimar
