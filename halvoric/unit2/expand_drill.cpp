#include "halvoric/unit2/expand_drill.h"

#include "shell/interaction/key_wait.h"
#include "shell/numbers/number_strings.h"
#include "shell/pages/page.h"
#include "halvoric/sign_texts.h"
#include "halvoric/unit2/pages.h"

namespace halvoric {

ExpandTexts compose_expand_example(ExpandNumbers n) {
  // The factored form's constants, the collected equation's coefficient and constant, the
  // given left side's and right side's, the expanded left side's, and the right side's moved
  // to the left.
  const float root_x_constant = -n.root_x, root_y_constant = -n.root_y;
  const float collected_x = root_x_constant + root_y_constant;
  const float collected_constant = root_x_constant * root_y_constant;
  const float right_x = n.a + n.b - root_x_constant - root_y_constant;
  const float right_constant = n.a * n.b - root_x_constant * root_y_constant;
  const float expanded_x = n.a + n.b;
  const float expanded_constant = n.a * n.b;
  const float moved_x = -right_x;
  const float moved_constant = -right_constant;
  // A coefficient after a term: "+" or "-" alone for 1 and -1. One that opens a side:
  // nothing for 1 or 0, "-" for -1. A constant after a term: nothing for 0. A negated zero
  // is a zero.
  const auto coefficient = [](float v) { return later_coefficient(v, shell::number_text(v)); };
  const auto opening = [](float v) {
    return v == 0 ? std::string() : leading_coefficient(v, shell::number_text(v));
  };
  const auto constant = [](float v) { return later_constant(v, shell::number_text(v)); };

  const std::string right = "=" + opening(right_x) + "x" + constant(right_constant);
  return {
      "(x" + constant(n.a) + ")(x" + constant(n.b) + ")" + right,
      "x^2" + coefficient(expanded_x) + "x" + constant(expanded_constant) + right,
      "x^2" + coefficient(expanded_x) + "x" + coefficient(moved_x) + "x" + constant(expanded_constant) +
          constant(moved_constant) + "=0",
      "x^2" + coefficient(collected_x) + "x" + constant(collected_constant) + "=0",
      "(x" + constant(root_x_constant) + ")(x" + constant(root_y_constant) + ")=0",
      "x=" + shell::number_text(n.root_x) + "," + shell::number_text(n.root_y),
  };
}

void show_expand_rearrange_drill_page(shell::Lesson& L) {
  shell::wipe_page(L, shell::kWholePage);
  shell::text_step(L, 44, 30, 0, "例題1 次の方程式を解きなさい。");
  shell::drill_loop(L, [&] {
    const ExpandTexts t = compose_expand_example(draw_expand_numbers(L.RND));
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
