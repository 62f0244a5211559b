// The random equations ax^2+bx+c=0 of unit 5's drills and examples: a row of a ten-row
// table drawn, the values the formula uses worked out from it, and their texts.
#pragma once

#include <array>
#include <string>

#include "shell/lesson/lesson.h"

namespace pelimar {

struct FormulaRow {
  float a, b, c;
};
using FormulaTable = std::array<FormulaRow, 10>;

// The table of the two fill-in drills (pages ③ and ④). Rows 4 and 10 are the same equation.
extern const FormulaTable kFormulaProblems;

// One equation with the values of the formula: 2a, -b, b^2, -4ac and D = b^2-4ac.
struct FormulaProblem {
  float a = 0, b = 0, c = 0;
  float two_a = 0, minus_b = 0, b_squared = 0, minus_4ac = 0, d = 0;
};

// Row `no` (1..10) of `table` worked out.
FormulaProblem formula_row(const FormulaTable& table, int no);

// A row number drawn from the generator: int(r*10+1), 1 to 10.
int draw_row_number(shell::Lesson& L);

// The problem of pages ③ and ④: a random row of kFormulaProblems.
FormulaProblem pick_formula_problem(shell::Lesson& L);

// A formula fraction in the parts it is revealed in: the head (the term before ± and the
// root sign "@!", which opens the root), the radicand (closing it with "ﾝ"), the denominator.
struct FormulaFraction {
  std::string head, radicand, denominator;
  // "ﾀ" head radicand "/" denominator "ﾀ".
  std::string whole() const;
};

// A problem's numbers as joined lines show them (coefficient_texts.h has the edits).
struct FormulaTexts {
  std::string a, b, c;           // plain ("1", "-7"), after "a=", ",b=", ",c="
  std::string equation;          // ax^2+bx+c=0 as written: "x^2-x-1=0", "3x^2+5x+1=0"
  std::string put_a, put_b, put_c;  // substituted into the formula, a negative one in parentheses
  std::string two_a, minus_b, d;    // plain
  // (-b ± √(b^2-4·a·c)) / 2·a with a, b, c substituted: "-" b "@!", b "^2-4*" a "*" c "ﾝ",
  // "2*" a.
  FormulaFraction substituted;
  // The same worked out: -b "@!", b^2 and -4ac (with "+" when positive) "ﾝ", 2a.
  FormulaFraction evaluated;
};
FormulaTexts formula_texts(const FormulaProblem& p);

}  // namespace pelimar
