// The root-finding drill of unit 1: a random factored equation (x-r1)(x-r2)=0, its roots
// filled into two answer boxes, and after the drill the explanation why the roots are the
// factors' numbers with their signs changed.
#pragma once

#include <string>

#include "shell/lesson/lesson.h"

namespace halvoric {

struct RootPair {
  float r1 = 0, r2 = 0;
};

// Draws two roots from R (anything with int draw(int n, int k)) in this order: the
// position of r1 in the pool 1..9, its sign coin (1 negates), the position of r2 among the
// eight values left, its sign coin.
template <class Source>
RootPair draw_root_pair(Source& R);

// The texts of one root's check in the explanation, for a root r.
struct RootCheck {
  std::string substituting;  // "左辺にx=rを代入すると、"
  std::string left_side;     // "左辺=(r-r1)*(r-r2)"
  std::string value;         // the product, one factor 0: "=0*(r2-r1)=0=右辺"
  std::string solves;        // "x=rは方程式の解である。"
};

// The equation "　(x-r1)(x-r2)=0", the roots for the answer boxes and the explanation's
// texts that name the roots (the factor constants -r1, -r2 always signed, the factor values
// r1-r2, r2-r1 in parentheses when negative); the rows that name none are spelled where the
// explanation draws them.
struct RootFindingTexts {
  std::string equation;
  std::string claim;         // "① x=r1,x=r2が解であること"
  RootCheck first, second;   // for r1 and r2
  std::string factors_zero;  // "x-r1=0 または　x-r2=0"
  std::string roots;         // "x=r1,x=r2"
  std::string first_root, second_root;  // "r1", "r2"
};
RootFindingTexts compose_root_finding(RootPair roots);

}  // namespace halvoric

#include "halvoric/unit1/pool_draw.h"

namespace halvoric {

template <class Source>
RootPair draw_root_pair(Source& R) {
  rt::Array<float> pool{9};
  for (int i = 1; i <= 9; ++i) pool(static_cast<float>(i)) = static_cast<float>(i);
  RootPair p;
  p.r1 = take_from_pool(pool, R.draw(9, 1), 9);
  if (R.draw(2, 1) == 1) p.r1 = -p.r1;
  p.r2 = pool(static_cast<float>(R.draw(8, 1)));
  if (R.draw(2, 1) == 1) p.r2 = -p.r2;
  return p;
}

}  // namespace halvoric
