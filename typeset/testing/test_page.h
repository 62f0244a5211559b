// A fresh drawing context on the headless surface, for the typesetting tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "typeset/state.h"

namespace typeset::testing {

struct Page {
  platform::Headless P;
  State S{P};

  const std::vector<std::string>& log() const { return P.log(); }
  // The log lines of one kind ("text", "line", "poly", "fill"), as written.
  std::vector<std::string> only(std::string_view kind) const { return platform::testing::log_lines(P, kind); }
  // The same entries, parsed.
  std::vector<platform::testing::LogEntry> entries(std::string_view kind) const {
    return platform::testing::log_entries(P, kind);
  }
  // The font as the log would show it.
  std::string font() const {
    return std::string(P.face() == platform::Face::Serif ? "serif" : "gothic") +
           " size=" + platform::format_number(P.font_size()) + " bold=" + (P.bold() ? "1" : "0") +
           " italic=" + (P.italic() ? "1" : "0");
  }
};

}  // namespace typeset::testing
