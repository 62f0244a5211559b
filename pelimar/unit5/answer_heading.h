// The frame of a screen of unit 5's answer pages (問2, 問3, 問4): the page wiped, the
// exercise's title and "解答" in colour 7 in the label column x 40, and the line cursor at
// (108, 30), where "解答" ends: the first answer stands on the title's line.
#pragma once

#include <array>
#include <string_view>

#include "shell/pages/page_steps.h"

namespace pelimar {

constexpr std::array<shell::steps::Step, 4> answer_heading(std::string_view title) {
  using namespace shell::steps;
  return {
      wipe_page(shell::kWholePage),
      layout(40, 108, 30),
      text_row(xi0(), line(), 7, title),
      // "解答" keeps the line cursor on the title's line.
      text_row(xi0(), line(50), 7, "解答").kept(),
  };
}

}  // namespace pelimar
