#include "pelimar/unit5/coefficient_texts.h"

namespace pelimar {

namespace {

// A coefficient in front of a letter: 1 vanishes, -1 shrinks to its sign.
void drop_unit_coefficient(shell::Lesson& L, int i) {
  if (L.T(i) == 1) {
    L.T_s(i) = "";
  } else if (L.T(i) == -1) {
    L.T_s(i) = "-";
  }
}

// A term that follows another: a positive value gets its "+".
void plus_before_positive(shell::Lesson& L, int i) {
  if (L.T(i) > 0) L.T_s(i) = "+" + L.T_s(i);
}

// A value substituted into the formula: a negative one goes in parentheses.
void parenthesize_negative(shell::Lesson& L, int i) {
  if (L.T(i) < 0) L.T_s(i) = "(" + L.T_s(i) + ")";
}

}  // namespace

void format_coefficient_texts(shell::Lesson& L, int last_row) {
  for (int row = 1; row <= last_row; ++row) {
    switch (row) {
      case 1:
        drop_unit_coefficient(L, 1);
        drop_unit_coefficient(L, 2);
        break;
      case 2: plus_before_positive(L, 2); break;
      case 3: plus_before_positive(L, 3); break;
      case 4:
        for (int i = 4; i <= 6; ++i) parenthesize_negative(L, i);
        break;
      case 5: plus_before_positive(L, 10); break;
      case 6:
        if (L.T(16) == 1) L.T_s(16) = "";
        break;
      case 7: drop_unit_coefficient(L, 31); break;
      case 8: drop_unit_coefficient(L, 34); break;
      case 9: drop_unit_coefficient(L, 33); break;
      case 10:
        for (int i = 32; i <= 34; ++i) plus_before_positive(L, i);
        break;
      default: break;
    }
  }
}

}  // namespace pelimar
