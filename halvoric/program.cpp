#include "halvoric/program.h"

#include <array>

#include "shell/interaction/startup.h"
#include "halvoric/units.h"

namespace halvoric {

namespace {

// Item 5 has no unit: choosing it only draws the menu again. Item 6 ends the program. The
// prompt is drawn as a status line before the number is asked for, which draws it again.
constexpr std::array<shell::MenuItem, 6> kMainMenu{{
    {"1　二次方程式と因数分解", run_unit_1},
    {"2　ランダム練習他", run_unit_2},
    {"3　練習問題", run_unit_3},
    {"4　解き方の選択", run_unit_4},
    {"5　", nullptr},
    {"6　終了", nullptr},
}};

}  // namespace

void run_halvoric(platform::Surface& P) {
  shell::Lesson L{P};
  // The title, given by lesson_program() (cmake/lesson_program.cmake), is the window's too.
  shell::run_program(L, LESSON_PROGRAM_TITLE, kMainMenu, shell::MenuPrompt::kStatusLineThenAsk);
}

}  // namespace halvoric
