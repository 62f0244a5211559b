#include "platform/window/x_failures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
// After gtest, whose names X.h would clobber.
#include <X11/X.h>

namespace {

TEST(XFailures, OnlyAnErrorAboutTheOwnWindowGoneOrWhileClosingEndsQuietly) {
  constexpr unsigned long kOwn = 0x200002, kOther = 0x400001;
  const struct Case {
    const char* what;
    int error;
    unsigned long resource, own;
    bool closing, quiet;
  } cases[] = {
      {"the own window gone (a wake-up sent to it)", BadWindow, kOwn, kOwn, false, true},
      {"the own window gone (drawn into)", BadDrawable, kOwn, kOwn, false, true},
      {"the own window gone, while closing", BadWindow, kOwn, kOwn, true, true},
      {"any error about the own window while closing", BadMatch, kOwn, kOwn, true, true},
      {"an error about the own window while it lives", BadMatch, kOwn, kOwn, false, false},
      {"another window gone", BadWindow, kOther, kOwn, false, false},
      {"another window gone, while closing", BadWindow, kOther, kOwn, true, false},
      {"no window of its own yet", BadWindow, 0, 0, false, false},
      {"no window of its own yet, while closing", BadWindow, kOwn, 0, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::x_error_ends_quietly(c.error, c.resource, c.own, c.closing), c.quiet) << c.what;
}

TEST(XFailures, KeepsItsStderrOffAClosedStandardStream) {
  // Started with stdout closed, the program's own copy of stderr must not become fd 1: what
  // it prints on stdout would go to stderr instead of failing as a closed stream does.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(STDOUT_FILENO);
    const platform::XFailures failures("pelimar");
    _exit(fcntl(STDOUT_FILENO, F_GETFD) == -1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "fd 1 was taken";
}

}  // namespace
