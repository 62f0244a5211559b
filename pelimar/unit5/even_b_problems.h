// The random problems of unit 5's pages ⑨ and ⑪: one table of ten equations ax^2+bx+c=0,
// every b even, solved by the formula down to a root k√r and a common factor g of 2a, -b
// and k. Page ⑪ shows each one first as a·x(x+m) = (am-b)x-c.
#pragma once

#include <string>

#include "shell/lesson/lesson.h"
#include "pelimar/unit5/formula_problem.h"

namespace pelimar {

// A row worked out: D = k^2·r, g the common factor of 2a, -b and k, and the three divided by
// it. Page ⑪'s shift m (-1..-5) and its coefficients am-b, -c, am and b-am.
struct EvenBProblem {
  FormulaProblem f;
  float k = 0, r = 0;
  float g = 0, over = 0, minus_b = 0, root = 0;  // g; 2a/g, -b/g, k/g
  float m = 0, am_minus_b = 0, minus_c = 0, am = 0, b_minus_am = 0;
};

// Row `no` (1..10) of the table worked out; m and what follows from it left 0.
EvenBProblem even_b_problem(int no);

// Draws a row int(r*10+1) and works it out.
EvenBProblem pick_even_b_problem(shell::Lesson& L);

// Page ⑪'s shift m for the problem `p`: m and its coefficients as above. False when am = b
// (no x-term would be left on the right), a pair the page never shows.
bool set_rearranged_equation(EvenBProblem& p, float m);

// Page ⑪'s problem: a row drawn, then m = -int(r*5+1); while am = b, a new row and a new m.
EvenBProblem make_rearranged_equation(shell::Lesson& L);

// The lines of the worked solution, joined from the edited texts (coefficient_texts.h).
struct EvenBLines {
  // Page ⑪'s start: a·x(x+m) = (am-b)x-c, then ax^2+(am)x = (am-b)x-c, then
  // ax^2+(am)x+(b-am)x+c=0.
  std::string given, multiplied, collected;
  std::string discriminant;   // "=ﾀ" -b "@!" D "ﾝ/" 2a "ﾀ"
  std::string simplified;     // "=ﾀ" -b "@" k "!" r "ﾝ/" 2a "ﾀ"
  std::string common_factor;  // "=ﾀ" g "(" -b/g "@" k/g "!" r "ﾝ)/" 2a "ﾀ", k/g of 1 left out
  std::string result;         // "=" -b/g "@" k/g "!" r "ﾝ", over 2a/g unless that is 1 or -1
};
EvenBLines even_b_lines(const EvenBProblem& p);

}  // namespace pelimar
