// Pelimar's units still without pages: each draws its aim screen and loops on its sub-menu;
// a page item comes straight back to the sub-menu, the last item returns to the main menu.
#include "shell/unit_frame.h"
#include "volume1/units.h"

namespace volume1 {

namespace {

void empty_page(shell::Lesson&) {}

}  // namespace

void run_unit_6(shell::Lesson& L) { shell::sub_menu_loop(L, "練習問題　①解答　②終了", {empty_page}); }

}  // namespace volume1
