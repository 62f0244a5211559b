#include "pelimar/program.h"

#include <array>

#include "shell/interaction/startup.h"
#include "pelimar/pelimar_lesson.h"
#include "pelimar/units.h"

namespace pelimar {

namespace {

// Item 7 has no unit: choosing it only draws the menu again. Item 8 ends the program.
constexpr std::array<shell::MenuItem, 8> kMainMenu{{
    {"1　二次方程式と解", run_unit_1},
    {"2　平方根を用いた解法", run_unit_2},
    {"3　(x+m)^2=nの解法", run_unit_3},
    {"4　x^2+px+q=0", run_unit_4},
    {"5　解の公式", run_unit_5},
    {"6　練習問題", run_unit_6},
    {"7　", nullptr},
    {"8　終了", nullptr},
}};

}  // namespace

void run_pelimar(platform::Surface& P) {
  PelimarLesson L{P};
  // The title, given by lesson_program() (cmake/lesson_program.cmake), is the window's too.
  shell::run_program(L, LESSON_PROGRAM_TITLE, kMainMenu);
}

}  // namespace pelimar
