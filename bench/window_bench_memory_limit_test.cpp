// window_bench under limits on its memory, on an X server of the test's own: its address space
// (RLIMIT_AS) stepped across the range just above the least it can be loaded in, where its
// stack once could not grow to what a run needs, and a stack of 512 KiB (RLIMIT_STACK). Each
// run gives its figures and the picture of a run without limits, byte for byte, or
// "window_bench: out of memory" alone and exit 1 with no picture; never a signal.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/testing/allocation_sweep.h"
#include "platform/testing/own_server.h"
#include "platform/testing/sanitizer.h"
#include "platform/testing/temp_folder.h"

namespace {

using platform::testing::TempFolder;
using platform::testing::ChildRun;

constexpr rlim_t kKiB = 1024, kMiB = 1024 * kKiB;

// What a run is limited to; nullopt leaves a limit as it is.
struct Limits {
  std::optional<rlim_t> address_space = std::nullopt, stack = std::nullopt;
};

class WindowBenchMemoryLimit : public testing::Test {
 protected:
  void SetUp() override {
    if (platform::testing::kAddressSanitizer)
      GTEST_SKIP() << "AddressSanitizer reserves its shadow as address space, which the limit refuses: the build "
                      "without it runs this";
    if (platform::testing::xvfb_path().empty()) GTEST_SKIP() << "no Xvfb";
    ASSERT_TRUE(server_.started()) << "no Xvfb could be started";
    const platform::testing::EnvChanges changes = platform::testing::x_display_env(server_.display());
    for (char** e = environ; *e; ++e)
      if (const std::string kv = *e; !changes.contains(kv.substr(0, kv.find('=')))) env_.push_back(kv);
    for (const auto& [name, value] : changes)
      if (value) env_.push_back(name + "=" + *value);
  }

  // window_bench waiting at a prompt, writing its picture into `folder`, under `limits` (and
  // no core).
  ChildRun run(const TempFolder& folder, const Limits& limits) {
    std::vector<std::string> args = {WINDOW_BENCH, "prompt", "2\\n1\\n\\n", "0.05", "--png", folder.file("page.png")};
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& kv : env_) envp.push_back(kv.data());
    envp.push_back(nullptr);
    return platform::testing::finish_child(platform::testing::start_in_child([&] {
      const rlimit no_core{0, 0};
      if (setrlimit(RLIMIT_CORE, &no_core) != 0) return 125;
      if (limits.address_space) {
        const rlimit as{*limits.address_space, *limits.address_space};
        if (setrlimit(RLIMIT_AS, &as) != 0) return 125;
      }
      if (limits.stack) {
        rlimit stack{};
        if (getrlimit(RLIMIT_STACK, &stack) != 0) return 125;
        stack.rlim_cur = *limits.stack;
        if (setrlimit(RLIMIT_STACK, &stack) != 0) return 125;
      }
      execve(argv[0], argv.data(), envp.data());
      return 127;
    }));
  }

  // Empty when a run ended as one under a limit must; else what it did.
  std::string wrong(const TempFolder& folder, const ChildRun& r, const std::string& picture) {
    const bool measured = r.code == 0 && r.signal == 0 && !r.hung && r.err.empty() && r.out.starts_with("prompt_cpu_s=");
    if (!measured)
      if (std::string why = platform::testing::ran_out_as_said(r, "window_bench: out of memory"); !why.empty()) return why;
    return platform::testing::file_wrong(folder.file("page.png"), picture, !measured);
  }

  platform::testing::OwnServer server_;
  std::vector<std::string> env_;
};

// Whether the run got as far as window_bench's own code: not ended by the dynamic loader (or
// the execve) failing for want of address space, 127.
bool loaded(const ChildRun& r) { return r.hung || r.signal != 0 || r.code != 127; }

TEST_F(WindowBenchMemoryLimit, RunsOrSaysItRanOutOfMemoryNeverASignal) {
  const TempFolder spare("memory-limit-spare");
  const ChildRun right = run(spare, {});
  ASSERT_EQ(right.code, 0) << right.output;
  const std::string picture = platform::testing::contents(spare.file("page.png"));

  // The least address space it loads in, to 64 KiB: between one it cannot (4 MiB) and one it
  // runs in (1 GiB).
  rlim_t cannot = 4 * kMiB, can = 1024 * kMiB;
  {
    const TempFolder folder("memory-limit");
    const ChildRun r = run(folder, {.address_space = can});
    ASSERT_EQ(wrong(folder, r, picture), "") << "at 1 GiB";
    ASSERT_EQ(r.code, 0) << r.output;
  }
  while (can - cannot > 64 * kKiB) {
    const rlim_t middle = cannot + (can - cannot) / 2;
    const TempFolder folder("memory-limit");
    const ChildRun r = run(folder, {.address_space = middle});
    (loaded(r) ? can : cannot) = middle;
  }

  // From there up by 128 KiB steps, then with a stack of 512 KiB.
  std::vector<Limits> tries;
  for (rlim_t limit = can; limit <= can + 2 * kMiB; limit += 128 * kKiB) tries.push_back({.address_space = limit});
  tries.push_back({.stack = 512 * kKiB});
  for (const Limits& limits : tries) {
    SCOPED_TRACE(limits.address_space ? "address space " + std::to_string(*limits.address_space / kKiB) + " KiB"
                                      : "stack " + std::to_string(*limits.stack / kKiB) + " KiB");
    const TempFolder folder("memory-limit");
    const ChildRun r = run(folder, limits);
    EXPECT_EQ(wrong(folder, r, picture), "");
    if (!limits.address_space) {
      EXPECT_EQ(r.code, 0) << r.output;  // memory to spare: the stack is enough
    }
  }
}

}  // namespace
