// The random problems of unit 4's drills: completing the square x^2+2ax (page ①) and
// solving x^2+px+q=0 by completing the square (page ②).
#pragma once

#include <string>

#include "shell/lesson/lesson.h"

namespace pelimar {

// The texts of one problem of page ①, x^2+2ax+a^2=(x+a)^2 and x^2+2ax=c, n = c + a^2.
struct CompletingSquareTexts {
  std::string a;           // ①
  std::string two_a_term;  // "+2a", after "x^2"
  std::string two_a;       // the coefficient alone, in the area figure and the closing rule
  std::string a_squared;   // ②
  std::string c;
  std::string n;
};

// Page ①: c = int(r*9+1), then a = int(r*8+1); the rest follows from them.
CompletingSquareTexts make_completing_square_problem(shell::Lesson& L);

// Page ① from given c (1..9) and a (1..8).
CompletingSquareTexts compose_completing_square(float c, float a);

// The texts of one problem of page ②, in the formula markup. Drill ①: x^2+2kx=n-k^2;
// drill ②: x^2-2kx+(k^2-n)=0, its constant first moved to the right side.
struct SolvingProblem {
  std::string line;       // the numbered problem
  std::string moved;      // drill ②: "x^2-2kx=" and the moved constant
  std::string constant;
  std::string left;       // "x^2±2kx", then the square of half the coefficient, k^2
  std::string square;
  std::string right;      // "=n-k^2", then k^2 again
  std::string shift;      // ±k in "(x" ±k ")^2=" n
  std::string n;
  std::string root_left;  // "x±k=" and "±√n"
  std::string root;
  std::string solution;   // ∓k±√n, after "x="
};

// Page ②, drill 1 or 2: n = the int(r*7+1)th of 2, 3, 5, 6, 7, 10, 11, then
// k = int(r*5+1); composed as below.
SolvingProblem make_solving_problem(shell::Lesson& L, int drill);

// Page ②, drill 1 or 2, from n (2, 3, 5, 6, 7, 10 or 11) and k (1..5): the numbers'
// texts, "+" before the positive ones that follow a term, composed.
SolvingProblem compose_solving_problem(int drill, float n, float k);

}  // namespace pelimar
