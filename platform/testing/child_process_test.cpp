#include "platform/testing/child_process.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// A body's exit code is the child's; a body that throws ends the child with kChildBodyThrew
// and a line saying what it threw, and the exception never unwinds into the child's copy of
// this test run (which would go on running the tests after this one, writing their output).
TEST(ChildProcess, ChildEndsWithTheBodysCodeOrTheCodeForAThrow) {
  struct Case {
    const char* what;
    std::function<int()> body;
    int code;
    std::string said;  // in the child's stderr
  };
  const Case cases[] = {
      {"returns", [] { return 3; }, 3, ""},
      {"throws a std::exception", []() -> int { throw std::runtime_error("no page 12"); },
       platform::testing::kChildBodyThrew, "child process: the body threw: no page 12\n"},
      {"throws something else", []() -> int { throw 7; }, platform::testing::kChildBodyThrew,
       "child process: the body threw something that is no std::exception\n"},
  };
  for (const Case& c : cases) {
    const platform::testing::ChildRun r = platform::testing::finish_child(platform::testing::start_in_child(c.body));
    ASSERT_FALSE(r.hung) << c.what;
    EXPECT_EQ(r.signal, 0) << c.what;
    EXPECT_EQ(r.code, c.code) << c.what << ": " << r.output;
    EXPECT_EQ(r.err, c.said) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
  }
}

}  // namespace
