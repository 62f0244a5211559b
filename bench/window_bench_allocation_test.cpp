// window_bench writing the page it showed (--png) with an allocation failing at each point of
// its run in turn (platform/testing/allocation_sweep.h), on an X server of the test's own: its figures
// and the same picture, byte for byte, or "window_bench: out of memory" alone and exit 1 with
// no picture but a whole one; never a signal.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/temp_folder.h"
#include "platform/testing/allocation_sweep.h"
#include "platform/testing/own_server.h"

namespace {

using platform::testing::contents;
using platform::testing::TempFolder;
using platform::testing::ChildRun;
using platform::testing::EnvChanges;

TEST(WindowBenchAllocationFailure, WritesItsPictureOrSaysItRanOutOfMemory) {
  if (platform::testing::kAddressSanitizer) GTEST_SKIP() << platform::testing::kSanitizerOwnsMalloc;
  if (platform::testing::xvfb_path().empty()) GTEST_SKIP() << "no Xvfb";
  const platform::testing::OwnServer server;
  ASSERT_TRUE(server.started());
  const auto run = [&](const TempFolder& folder, EnvChanges env) {
    env.merge(platform::testing::x_display_env(server.display()));
    return platform::testing::run_child({WINDOW_BENCH, "prompt", "1\\n1\\n", "0.2", "--png", folder.file("page.png")}, env);
  };
  const TempFolder spare("allocations-spare");
  const ChildRun right = run(spare, {});
  ASSERT_EQ(right.code, 0) << right.output;
  const std::string picture = contents(spare.file("page.png"));
  platform::testing::sweep_allocations([&](const EnvChanges& env) -> std::string {
    const TempFolder folder("allocations");
    const ChildRun r = run(folder, env);
    const bool measured = r.code == 0 && r.signal == 0 && !r.hung && r.err.empty() && r.out.starts_with("prompt_cpu_s=");
    if (!measured)
      if (std::string why = platform::testing::ran_out_as_said(r, "window_bench: out of memory"); !why.empty()) return why;
    return platform::testing::file_wrong(folder.file("page.png"), picture, !measured);
  });
}

}  // namespace
