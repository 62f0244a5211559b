// What unit 5's example pages share: their heading, the texts joined from a problem's edited
// number texts (T_s() after format_coefficient_texts), and the substitution of a, b and c
// shown a key at a time.
#pragma once

#include <string>
#include <string_view>

#include "shell/lesson/lesson.h"

namespace pelimar {

// The page wiped (1760 x 1500 from (0, 0)) and its title in colour 0 at (44, 30), laid out
// with XI1 = 132, YI1 = 30; the title stays while the drill wipes below it.
void show_example_heading(shell::Lesson& L, std::string_view title);

// A formula fraction in the parts it is revealed in: the head (the term before ± and the
// root sign "@!", which opens the root), the radicand (closing it with "ﾝ"), the denominator.
struct FormulaFraction {
  std::string head, radicand, denominator;
  // "ﾀ" head radicand "/" denominator "ﾀ".
  std::string whole() const;
};

// T_s(1) "x^2" T_s(2) "x" T_s(3) "=0".
std::string equation_text(const shell::Lesson& L);

// (-b ± √(b^2-4·a·c)) / 2·a with a, b, c substituted: "-" T_s(5) "@!", T_s(5) "^2-4*" T_s(4)
// "*" T_s(6) "ﾝ", "2*" T_s(4).
FormulaFraction substituted_fraction(const shell::Lesson& L);

// The same worked out: T_s(8) "@!", T_s(9) T_s(10) "ﾝ", T_s(7).
FormulaFraction evaluated_fraction(const shell::Lesson& L);

// A new problem of an example page under its heading: XI1 = 88, YI1 = 100, everything from
// y 90 down wiped, " " + the equation in colour 3 at (equation_x, 100), a key, then the
// substitution below (show_formula_substitution).
void show_equation_and_substitution(shell::Lesson& L, float equation_x);

// From the equation's line YI1: "解の公式に" at (XI1, YI1 + 70), then "a=", ",b=", ",c=" in
// colour 3, each followed by a key wait and the plain value F_s(1..3), and "を代入して";
// after a key, "x=" at (XI1, YI1 + 100) and the substituted fraction revealed part by part
// (hidden_fraction_reveal), then a key wait. Leaves XI2 at the numerator's end and YI1 at
// its y, 10 above the "x=" line. Five key waits, and three in the reveal.
void show_formula_substitution(shell::Lesson& L);

}  // namespace pelimar
