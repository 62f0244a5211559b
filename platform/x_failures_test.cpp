/*
 * Runs a table of error codes and window ids through the decision that request_failed makes
 * between exiting silently and printing a line; it is pure, so no display is needed.
 */
#include "platform/x_failures.h"

#include <gtest/gtest.h>
// After gtest, whose names X.h would clobber.
#include <X11/X.h>

namespace {

TEST(XFailures, OnlyAnErrorAboutTheOwnWindowGoneOrWhileClosingEndsQuietly) {
  // The two ids must differ and be non-zero, since 0 stands for no own window.
  constexpr unsigned long kOwn = 0x200002, kOther = 0x400001;
  const struct Case {
    const char* what;
    int error;
    unsigned long resource, own;
    // With both ids 0 they match, so only the own == 0 test makes that row false.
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
  // EXPECT_EQ lets later rows run after a mismatch, and c.what names the failing one.
  for (const Case& c : cases)
    EXPECT_EQ(platform::x_error_ends_quietly(c.error, c.resource, c.own, c.closing), c.quiet) << c.what;
}

}  // namespace
