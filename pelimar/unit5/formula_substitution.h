// What unit 5's example pages share: their heading and the substitution of a, b and c into
// the formula shown a key at a time.
#pragma once

#include <string_view>

#include "shell/lesson/lesson.h"
#include "pelimar/unit5/formula_problem.h"

namespace pelimar {

// The page wiped (1760 x 1500 from (0, 0)) and its title in colour 0 at (44, 30), laid out
// with XI1 = 132, YI1 = 30; the title stays while the drill wipes below it.
void show_example_heading(shell::Lesson& L, std::string_view title);

// A new problem of an example page under its heading: XI1 = 88, YI1 = 100, everything from
// y 90 down wiped, " " + the equation in colour 3 at (equation_x, 100), a key, then the
// substitution below (show_formula_substitution).
void show_equation_and_substitution(shell::Lesson& L, const FormulaTexts& t, float equation_x);

// From the equation's line YI1: "解の公式に" at (XI1, YI1 + 70), then "a=", ",b=", ",c=" in
// colour 3, each followed by a key wait and the plain value, and "を代入して";
// after a key, "x=" at (XI1, YI1 + 100) and the substituted fraction revealed part by part
// (hidden_fraction_reveal), then a key wait. Leaves XI2 at the numerator's end and YI1 at
// its y, 10 above the "x=" line. Five key waits, and three in the reveal.
void show_formula_substitution(shell::Lesson& L, const FormulaTexts& t);

}  // namespace pelimar
