// Unit 6, the exercise unit: no aim screen, one page of worked answers.
#include "shell/unit_frame.h"
#include "volume1/unit6_pages.h"
#include "volume1/units.h"

namespace volume1 {

void run_unit_6(shell::Lesson& L) {
  shell::sub_menu_loop(L, "練習問題　①解答　②終了", {show_unit6_answers});
}

}  // namespace volume1
