// lesson-replay's memory with --png stays flat however many keys it is given: typed into an
// answer field and wiped again and again, 60,000 keys take no more than 4 MB over 200.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/sanitizer.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/child_run.h"

namespace {

// The most memory a picture run held, in KiB: pelimar's first drill of unit 2 (seed 58), a
// digit typed into its answer field and wiped with Backspace, over `keys` keys in all.
long picture_run_peak(int keys) {
  std::string script = "2\\n1\\nk";
  for (int i = 0; i < keys / 2; ++i) script += "9\\b";
  const platform::testing::TempFolder folder("picture-memory");
  const platform::testing::ChildRun r = platform::testing::run_child(
      {LESSON_REPLAY, "pelimar", "--seed", "58", "--keys", script, "--png", (folder.path() / "page.png").string()},
      {}, std::chrono::seconds(600));
  EXPECT_FALSE(r.hung);
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, "state=waiting\n");
  return r.max_rss_kb;
}

TEST(PictureMemory, KeysTypedIntoAnAnswerFieldTakeNoMoreMemoryTheMoreThereAre) {
  if (platform::testing::kAddressSanitizer)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory aside and maps its own: the build without it measures this";
  const long few = picture_run_peak(200);
  const long many = picture_run_peak(60000);
  EXPECT_GT(few, 0);
  EXPECT_LE(many - few, 4096) << "200 keys: " << few << " KiB, 60,000 keys: " << many << " KiB";
}

}  // namespace
