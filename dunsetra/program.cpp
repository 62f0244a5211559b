// The main menu of Dunsetra and its start-up; each unit's entry is in unitN/unit.cpp.
#include "dunsetra/program.h"

#include <array>

#include "dunsetra/units.h"
#include "shell/interaction/startup.h"

namespace dunsetra {

namespace {

// Item 7 has no unit: choosing it only draws the menu again. Item 8 ends the program.
constexpr std::array<shell::MenuItem, 8> kMainMenu{{
    {"1　導入", run_unit_1},
    {"2　整数の問題", run_unit_2},
    {"3　容積の問題", run_unit_3},
    {"4　動く点の問題", run_unit_4},
    {"5　学びをたしかめよう", run_unit_5},
    {"6　学びを身につけよう", run_unit_6},
    {"7　", nullptr},
    {"8　終了", nullptr},
}};

}  // namespace

void run_dunsetra(platform::Surface& P) {
  shell::Lesson L{P};
  // The title, given by lesson_program() (cmake/lesson_program.cmake), is the window's too.
  shell::run_program(L, LESSON_PROGRAM_TITLE, kMainMenu);
}

}  // namespace dunsetra
