#include "platform/core/stream_writes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Whether what was printed reached the stream: a flush that fails gives the system's reason, and
// so does a write that failed while printing though the flush then has nothing left to fail on.
TEST(WriteFailure, TellsWhetherEverythingPrintedWasWritten) {
  struct Case {
    const char* what;
    const char* path;
    int buffering;
    std::string why;
  } cases[] = {
      {"written", "/dev/null", _IOFBF, ""},
      {"a buffered stream to a full device", "/dev/full", _IOFBF, std::strerror(ENOSPC)},
      {"an unbuffered one: the write failed while printing", "/dev/full", _IONBF, "an earlier write to it failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::FILE* f = std::fopen(c.path, "w");
    ASSERT_NE(f, nullptr);
    std::setvbuf(f, nullptr, c.buffering, 0);
    std::fputs("a report\n", f);
    EXPECT_EQ(platform::write_failure(f), c.why);
    std::fclose(f);
  }
}

}  // namespace
