// The random equations ax^2+bx+c=0 of unit 5's drills and examples: a ten-row table written
// into F(11..40) (a, b, c of each row), one row drawn, and the values the formula uses.
#pragma once

#include <array>

#include "shell/lesson/lesson.h"

namespace pelimar {

struct FormulaRow {
  float a, b, c;
};
using FormulaTable = std::array<FormulaRow, 10>;

// The table of the two fill-in drills (pages ③ and ④). Rows 4 and 10 are the same equation.
extern const FormulaTable kFormulaProblems;

// Writes `table` into F(11..20) (a), F(21..30) (b) and F(31..40) (c), takes row `no`
// (1..10) into F(1..3) and derives: T(1..3) = T(4..6) = a, b, c; T(7) = 2a; T(8) = -b;
// T(9) = b^2; T(10) = -4ac; T(11) = b^2-4ac. Writes no other element.
void set_formula_row(shell::Lesson& L, const FormulaTable& table, int no);

// The root of the discriminant T(11) taken apart as k√r (simplify_square_root): T(12) = k,
// T(13) = r.
void simplify_discriminant_root(shell::Lesson& L);

// A row number drawn from the generator: int(r*10+1), 1 to 10.
int draw_row_number(shell::Lesson& L);

// The problem of pages ③ and ④: a random row of kFormulaProblems with its values, the texts
// of all numbers (fill_number_strings) and their printing edit (rows 1 to 5). Returns the
// row drawn.
int pick_formula_problem(shell::Lesson& L);

}  // namespace pelimar
