// The tools that read and write files on a small stack (ulimit -s 64, in KiB): their files
// are read and written a piece at a time through buffers of the heap, so that a stack that
// cannot grow far is no end by SIGSEGV. Each writes the same file as with the stack to spare.
// The environment is emptied, so that what it holds takes none of the stack.
#include <gtest/gtest.h>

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

}  // namespace
