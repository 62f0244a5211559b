#include "shell/interaction/startup.h"

#include <cstdint>

#include "platform/core/text.h"
#include "shell/error/error_screen.h"

namespace shell {

int clock_seed(Lesson& L) {
  auto& P = L.P;
  float hours = rt::val(text::kleft(P.clock(), 2));
  float minutes = rt::val(text::kmid(P.clock(), 4, 2));
  float seconds = rt::val(text::kright(P.clock(), 2));
  return rt::to_int(hours + minutes + seconds);
}

void start_program(Lesson& L) {
  auto& P = L.P;
  // Nothing to set for the coordinates or the window's size: every surface takes logical
  // pixels, and the window fills the screen from the start (platform::run_window).
  P.set_font_name("ｺﾞｼｯｸ");
  P.set_font_size(16);
  P.set_pen_width(3);
  L.RND.seed_with(static_cast<std::uint32_t>(clock_seed(L)));
}

void run_program(Lesson& L, std::string_view title, std::span<const MenuItem> menu, MenuPrompt prompt) {
  // Every run-time error, from start-up on, ends on the error screen.
  try {
    start_program(L);
    show_main_menu(L, title, menu, prompt);
  } catch (const rt::Error& e) {
    show_error_and_halt(L, e);
  }
}

}  // namespace shell
