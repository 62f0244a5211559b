// The pages of worked factoring examples: 例2, 例3 and 例4 of unit 1 and the random practice
// of unit 2. Each shows examples in one place until 1 is typed, then its closing lines.
#include <string>

#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "halvoric/factoring_example.h"
#include "halvoric/unit1/pages.h"
#include "halvoric/unit2/pages.h"

namespace halvoric {

namespace {

// The examples of a page: `kind` gives the kind of each new example.
template <class Kind>
void run_examples(shell::Lesson& L, const char* label, Kind kind) {
  shell::wipe_page(L, shell::kWritingArea);
  shell::drill_loop(L, [&] { show_factoring_example(L, label, kind()); });
}

void textbook_note_after_key(shell::Lesson& L, float colour, const char* text) {
  shell::wait_for_key(L);
  shell::textbook_note(L, 132, 510, colour, text);
}

}  // namespace

void show_two_factor_examples_page(shell::Lesson& L) {
  run_examples(L, "例2", [] { return 1; });
  textbook_note_after_key(L, 3, "教科書P76 問2 をしなさい。");
}

void show_common_factor_examples_page(shell::Lesson& L) {
  run_examples(L, "例3", [] { return 5; });
  textbook_note_after_key(L, 3, "教科書P76 問3 をしなさい。");
}

void show_perfect_square_examples_page(shell::Lesson& L) {
  run_examples(L, "例4", [&] { return draw_perfect_square_kind(L.RND); });
  shell::text_step(L, L.XI1, L.YI1 + 60, 3, "解が1つの場合もある。");
  shell::text_step(L, L.XI2, L.YI1, 5, "(重解)");
  textbook_note_after_key(L, 7, "教科書P76 問4 をしなさい。");
}

void show_random_practice_page(shell::Lesson& L) {
  run_examples(L, "練習", [&] { return draw_practice_kind(L.RND); });
  textbook_note_after_key(L, 7, "教科書P76 問5 をしなさい。");
}

}  // namespace halvoric
