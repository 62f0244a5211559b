// The random problems of unit 3's drills: (x+m)^2=n on page ① (answers ±√b, ±k and -m±√s)
// and (x-a)^2=b^2 on page ③ (solutions a+b and a-b).
#pragma once

#include <string>

#include "shell/lesson/lesson.h"

namespace pelimar {

// The random choices of one problem of page ①, in the order they are drawn.
struct RootFormDraws {
  int row = 1;      // NO: the row of the right sides' tables, 1..7
  int kind = 1;     // drills ① to ③: 1 a right side without a square root, 2 a square
  int offset = 1;   // drills ② to ⑤: -5..-1 or 1..5 (m in ② and ③, -m in ④ and ⑤)
  int letter = 11;  // drill ①: the row of its letter, 11..15
};

// One problem of page ①: the numbered problem line, the term whose square is given, the
// root value and the right side (the area of drill ②'s square), all formula markup.
struct RootFormProblem {
  std::string line;
  std::string term;
  std::string root;
  std::string area;
};

// Draws the choices of a problem of drill `drill` (1..5): the row, for drills ① to ③ the
// kind, for ② to ⑤ the size and then the sign of the offset, for ① the letter row.
RootFormDraws draw_root_form(shell::Lesson& L, int drill);

// Composes the problem from the drill's tables (the non-squares 2, 3, 5, 6, 7, 10, 11 and
// the letters x, y, M, N, P) and the choices.
RootFormProblem compose_root_form(int drill, const RootFormDraws& d);

// The texts of one problem of page ③, (x-a)^2=b^2, in the order the page shows them.
struct WholeRootProblem {
  std::string line;       // "⑦ (x-a)^2=b^2"
  std::string term;       // "x-a=", which every working line but the last starts with
  std::string root;       // "@b", after the first "x-a="
  std::string plus;       // "b" and "-b": the two equations x-a=b, x-a=-b
  std::string minus;
  std::string first;      // "b+a" and "-b+a", after "x=" (the sign of a its own)
  std::string second;
  std::string solutions;  // "x=a+b,x=a-b", worked out
};

// The random choices of one problem of page ③: the row of b (b = the row, 1..7), then the
// size and the sign of a.
struct WholeRootDraws {
  int b = 1;
  int a = 1;  // -5..-1 or 1..5
};
WholeRootDraws draw_whole_root(shell::Lesson& L);

// Page ③: composes the problem from b (1..7) and a (-5..-1, 1..5), the term x-a; a positive
// a is written with its "+" after b.
WholeRootProblem compose_whole_root(int b, int a);

}  // namespace pelimar
