// The pages of Pelimar's unit 5, "解の公式", by sub-menu item.
#pragma once

#include <string>

#include "shell/lesson/lesson.h"
#include "pelimar/unit5/formula_problem.h"

namespace pelimar {

// The unit's aim: "<めあて>" and one sentence, drawn once per entry from the main menu.
void draw_unit5_goal(shell::Lesson& L);

void show_formula_derivation_page(shell::Lesson& L);      // ① 公式作: derivation, numeric then general
void show_formula_example_page(shell::Lesson& L);         // ② 例: the formula panel, one worked example
void show_coefficient_blanks_page(shell::Lesson& L);      // ③ 穴埋: blanks for a, b, c and the formula
void show_formula_blanks_page(shell::Lesson& L);          // ④ 穴埋: two alternating formula skeletons
void show_surd_roots_example_page(shell::Lesson& L);      // ⑤ 例１: random example, roots kept as surds
void show_q1_answers_page(shell::Lesson& L);              // ⑥ worked answers of 問1
void show_rational_roots_example_page(shell::Lesson& L);  // ⑦ 例２: random example, rational roots
void show_q2_answers_page(shell::Lesson& L);              // ⑧ worked answers of 問2
void show_example3_page(shell::Lesson& L);                // ⑨ 例３: random example with an even b
void show_q3_answers_page(shell::Lesson& L);              // ⑩ worked answers of 問3
void show_worked_problem1_page(shell::Lesson& L);         // ⑪ 例題１: first brought to ax^2+bx+c=0
void show_q4_answers_page(shell::Lesson& L);              // ⑫ worked answers of 問4

// Page ⑤'s problem: row `no` (1..10) of its table.
FormulaProblem surd_problem(int no);

// Page ⑦'s problem: row `no` (1..10) of its table with root = √D, plus = -b+√D and
// minus = -b-√D.
struct RationalProblem {
  FormulaProblem f;
  float root = 0, plus = 0, minus = 0;
};
RationalProblem rational_problem(int no);

// Page ⑦'s roots, plus/2a and minus/2a, as texts in lowest terms.
struct RationalRoots {
  std::string plus, minus;
};
RationalRoots reduced_roots(const RationalProblem& p);

}  // namespace pelimar
