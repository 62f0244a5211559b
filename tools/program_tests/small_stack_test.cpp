// The tools on a small stack (ulimit -s, in KiB). Their files are read and written a piece at
// a time through buffers of the heap, so that a stack that cannot grow far is no end by
// SIGSEGV: each writes the same file as with the stack to spare. Where a library's own depth
// runs the stack out (fontconfig reading its configuration for a picture), that is running
// out of memory: one line and exit 1, no file. The environment is emptied, so that what it
// holds takes none of the stack.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/child_run.h"
#include "platform/testing/sanitizer.h"
#include "platform/testing/temp_folder.h"

namespace {

using platform::testing::contents;
using platform::testing::TempFolder;
using platform::testing::ChildRun;

TEST(SmallStack, TheToolsWriteTheirFilesWhole) {
  if (platform::testing::kAddressSanitizer)
    GTEST_SKIP() << "AddressSanitizer's frames are larger than the build's: the build without it runs this";
  struct Case {
    const char* what;
    const char* script;  // in the folder; $0 the tool; writes "out.log" there
  } cases[] = {
      {"record-pages writing a new record", R"(printf 'out pelimar 0 1\\n1\\n\n' > runs.txt && exec "$0")"},
      {"lesson-replay writing its log", R"(exec "$0" pelimar --keys '1\n1\n' --log out.log)"},
  };
  const char* const tools[] = {RECORD_PAGES_HERE, LESSON_REPLAY};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const auto run = [&](const TempFolder& folder, const std::string& limit) {
      return platform::testing::run_child({"/usr/bin/env", "-i", "/bin/sh", "-c",
                                         limit + R"(cd "$1" && )" + c.script, tools[i], folder.path().string()},
                                        {});
    };
    const TempFolder spare("small-stack-spare");
    const ChildRun right = run(spare, "");
    ASSERT_EQ(right.code, 0) << right.output;
    const std::string expected = contents(spare.file("out.log"));
    ASSERT_FALSE(expected.empty());
    const TempFolder folder("small-stack");
    const ChildRun r = run(folder, "ulimit -c 0 && ulimit -s 64 && ");
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.signal, 0) << r.output;
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output, right.output);
    EXPECT_TRUE(contents(folder.file("out.log")) == expected) << "out.log is not the run's log";
  }
}

// At every stack from far too small to enough: the picture whole, or the one line and no
// file; never a signal.
TEST(SmallStack, APictureIsWholeOrItsToolSaysItRanOutOfMemory) {
  if (platform::testing::kAddressSanitizer)
    GTEST_SKIP() << "AddressSanitizer handles a fault itself: the build without it runs this";
  const auto run = [](const TempFolder& folder, const std::string& limit) {
    return platform::testing::run_child(
        {"/usr/bin/env", "-i", "/bin/sh", "-c",
         limit + R"(cd "$1" && exec "$0" pelimar --keys '1\n1\n' --png out.png)", LESSON_REPLAY,
         folder.path().string()},
        {});
  };
  const TempFolder spare("small-stack-spare");
  const ChildRun right = run(spare, "");
  ASSERT_EQ(right.code, 0) << right.output;
  const std::string expected = contents(spare.file("out.png"));
  ASSERT_FALSE(expected.empty());
  bool ran_out = false;
  for (const int kib : {16, 24, 32, 48, 64, 80, 96, 128, 192, 256}) {
    SCOPED_TRACE("ulimit -s " + std::to_string(kib));
    const TempFolder folder("small-stack");
    const ChildRun r = run(folder, "ulimit -c 0 && ulimit -s " + std::to_string(kib) + " && ");
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.signal, 0) << r.output;
    if (r.code == 1) {
      ran_out = true;
      EXPECT_EQ(r.output, "lesson-replay: out of memory\n");
      EXPECT_FALSE(std::filesystem::exists(folder.file("out.png")));
    } else {
      EXPECT_EQ(r.code, 0) << r.output;
      EXPECT_EQ(r.output, right.output);
      EXPECT_TRUE(contents(folder.file("out.png")) == expected) << "out.png is not the run's picture";
    }
  }
  EXPECT_TRUE(ran_out) << "no stack was small enough to run out: the table no longer reaches the case";
}

}  // namespace
