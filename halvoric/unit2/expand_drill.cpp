#include "halvoric/unit2/expand_drill.h"

#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "halvoric/sign_texts.h"
#include "halvoric/unit2/pages.h"

namespace halvoric {

namespace {

// The texts of elements 1..20 of T() and F() as the page's formulas use them, also for
// slots this page does not set: at 20 + i the signed copy (a coefficient of 1 or -1 as its
// sign alone; a constant 0 as nothing); the plain T text as a coefficient that opens a side
// (nothing for 1, "-" for -1, nothing for 0); the plain F text as nothing for 0. The signed
// copies are made from the texts as filled. A negated zero is a zero.
void edit_number_texts(shell::Lesson& L) {
  for (int i = 1; i <= 20; ++i) {
    const float k = static_cast<float>(i);
    L.T_s(20 + k) = later_coefficient(L.T(k), L.T_s(k));
    L.T_s(k) = L.T(k) == 0 ? "" : leading_coefficient(L.T(k), L.T_s(k));
    L.F_s(20 + k) = later_constant(L.F(k), L.F_s(k));
    if (L.F(k) == 0) L.F_s(k) = "";
  }
}

}  // namespace

ExpandTexts compose_expand_example(shell::Lesson& L, ExpandNumbers n) {
  L.F(1) = -n.root_x;
  L.F(2) = -n.root_y;
  L.T(1) = L.F(1) + L.F(2);
  L.F(3) = L.F(1) * L.F(2);
  L.F(11) = n.a;
  L.F(12) = n.b;
  L.T(11) = L.F(11) + L.F(12) - L.F(1) - L.F(2);
  L.F(13) = L.F(11) * L.F(12) - L.F(1) * L.F(2);
  L.T(12) = L.F(11) + L.F(12);
  L.F(14) = L.F(11) * L.F(12);
  L.T(13) = -L.T(11);
  L.F(15) = -L.F(13);
  shell::fill_number_strings(L);
  const std::string tx = shell::number_text(n.root_x);
  const std::string ty = shell::number_text(n.root_y);
  edit_number_texts(L);

  const std::string right = "=" + L.T_s(11) + "x" + L.F_s(33);
  return {
      "(x" + L.F_s(31) + ")(x" + L.F_s(32) + ")" + right,
      "x^2" + L.T_s(32) + "x" + L.F_s(34) + right,
      "x^2" + L.T_s(32) + "x" + L.T_s(33) + "x" + L.F_s(34) + L.F_s(35) + "=0",
      "x^2" + L.T_s(21) + "x" + L.F_s(23) + "=0",
      "(x" + L.F_s(21) + ")(x" + L.F_s(22) + ")=0",
      "x=" + tx + "," + ty,
  };
}

void show_expand_rearrange_drill_page(shell::Lesson& L) {
  shell::wipe_page(L, shell::kWholePage);
  shell::text_step(L, 44, 30, 0, "例題1 次の方程式を解きなさい。");
  shell::drill_loop(L, [&] {
    const ExpandTexts t = compose_expand_example(L, draw_expand_numbers(L.RND));
    L.XI1 = 88;
    L.YI1 = 100;
    shell::wipe_from_line(L);
    // The given and the collected equations stand out; the roots in the answer colour.
    constexpr float kColour[6] = {3, 0, 0, 3, 0, 5};
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (i > 0) shell::wait_for_key(L);
      shell::text_step(L, L.XI1, i == 0 ? L.YI1 : L.YI1 + 60, kColour[i], t[i]);
    }
  });
  shell::text_step(L, L.XI1, L.YI1 + 80, 5, "ax^2+bx+c=0 の形にしてから、因数分解できないか考える。");
  shell::wait_for_key(L);
  shell::textbook_note(L, 88, 560, 6, "教科書P77 問6　をしなさい。");
}

}  // namespace halvoric
