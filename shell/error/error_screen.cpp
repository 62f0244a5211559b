#include "shell/error/error_screen.h"

#include <string>

namespace shell {

void show_error_and_halt(Lesson& L, const rt::Error& e) {
  auto& P = L.P;
  P.clear();
  // Unlike every other number text, these keep their leading blanks.
  const std::string line = rt::str(static_cast<float>(e.line));
  const std::string number = rt::str(static_cast<float>(e.number));
  const std::string message = line + "," + number + "エラーが発生しました。マウスで×をクリックして下さい。";
  P.take_run_ink();
  P.text(288, 432, 1, 1, 13, message);
  // The page's one text, for its reading: no sign in it needs escaping.
  const platform::LogicalBox ink = P.take_run_ink();
  P.said({.ink = ink, .line = {288, 432, ink.r, 448}, .colour = 13, .text = message, .html = message});
  P.halt(e.number, e.line);
  // halt only ends by closing the window, which throws; a back-end that returned would
  // leave the program nowhere to go.
  throw platform::Stop{platform::Stop::Why::WindowClosed};
}

}  // namespace shell
