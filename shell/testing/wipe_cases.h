// The wipes' tests: each wipe, run at pen width 7 on a fresh lesson, logs its one fill and
// leaves the pen width and the text place as they were.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/lesson/lesson.h"

namespace shell::testing {

struct WipeCase {
  void (*wipe)(Lesson&);
  const char* entry;  // the fill it logs
};

inline void expect_each_wipe_paints_only_its_area(std::span<const WipeCase> cases) {
  for (const WipeCase& c : cases) {
    SCOPED_TRACE(c.entry);
    platform::Headless P;
    Lesson L{P};
    L.X = 12;
    L.Y = 34;
    P.set_pen_width(7);
    c.wipe(L);
    EXPECT_EQ(P.log(), std::vector<std::string>{c.entry});
    EXPECT_EQ(P.pen_width(), 7);
    EXPECT_EQ(L.X, 12);
    EXPECT_EQ(L.Y, 34);
  }
}

}  // namespace shell::testing
