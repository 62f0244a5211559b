// The random problems of unit 5's pages ⑨ and ⑪: one table of ten equations ax^2+bx+c=0,
// every b even, solved by the formula down to a root k√r and a common factor g of 2a, -b
// and k. Page ⑪ shows each one first as a·x(x+m) = (am-b)x-c.
//
// Slots after a problem: F(11..40) the table (a, then b, then c of rows 1..10); F(1..3) and
// T(1..3), T(4..6) a, b, c; T(7) 2a, T(8) -b, T(9) b^2, T(10) -4ac, T(11) D = b^2-4ac;
// T(12) k and T(13) r with D = k^2·r; F(6) gcd(2a, k); F(5) g; T(14) 2a/g, T(15) -b/g,
// T(16) k/g. After the rearrangement also T(35) m (-1..-5), T(31) am-b, T(32) -c, T(33) am,
// T(34) b-am.
#pragma once

#include <string>

#include "shell/lesson/lesson.h"

namespace pelimar {

// Draws a row int(r*10+1) and works it out (below). Returns the row, NO.
int pick_even_b_problem(shell::Lesson& L);

// Writes the table into F(11..40) and works out its row `no` (1..10): F(1..3), F(5), F(6),
// T(1..16).
void set_even_b_problem(shell::Lesson& L, int no);

// Page ⑪'s shift m for the problem in F(1..3): T(31..35) as above. False when am = b (no
// x-term would be left on the right), a pair the page never shows.
bool set_rearranged_equation(shell::Lesson& L, float m);

// Draws m = -int(r*5+1) for the problem just picked; while am = b, picks a new problem and
// a new m. Ends with fill_number_strings.
void make_rearranged_equation(shell::Lesson& L);

// The lines of the worked solution, joined from the edited texts (format_coefficient_texts).
struct EvenBLines {
  // Page ⑪'s start: a·x(x+m) = (am-b)x-c, then ax^2+(am)x = (am-b)x-c, then
  // ax^2+(am)x+(b-am)x+c=0.
  std::string given, multiplied, collected;
  std::string discriminant;   // "=ﾀ" -b "@!" D "ﾝ/" 2a "ﾀ"
  std::string simplified;     // "=ﾀ" -b "@" k "!" r "ﾝ/" 2a "ﾀ"
  std::string common_factor;  // "=ﾀ" g "(" -b/g "@" k/g "!" r "ﾝ)/" 2a "ﾀ"
  std::string result;         // "=" -b/g "@" k/g "!" r "ﾝ", over 2a/g unless that is 1 or -1
};
EvenBLines even_b_lines(const shell::Lesson& L);

}  // namespace pelimar
