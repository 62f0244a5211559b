// A write stopped by Ctrl-Z (SIGTSTP) at each instant of its lease, from the call that takes it
// to the end of the process: the stopped process never holds another open of the file back.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/write_all.h"
#include "platform/files/output_file.h"
#include "platform/files/where_names_lead.h"
#include "platform/testing/child_process.h"
#include "platform/testing/hang_guard.h"
#include "platform/testing/stopped_write.h"
#include "platform/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::contents;
using Call = __ptrace_syscall_info;

bool lease_call(const Call& c, unsigned long long how) {
  return c.entry.nr == SYS_fcntl && c.entry.args[1] == F_SETLEASE && c.entry.args[2] == how;
}

// The child is held before its n-th call from the one that takes the lease (n = 0), the stop
// sent at that very instant (the call put off until the stop's handler has run), for every n
// until it has no more calls: the lease is given up before the process stops, however near the
// stop comes to the lease's taking or its release, so that another open of the file goes
// through at once while it is stopped. Continued, a write written whole says so; one that fails
// past the size limit is taken back, or left as it is where the stop came while the lease still
// stood.
TEST(WriteOutput, AStopAtAnyCallOfItsLeaseHoldsNoOtherOpenBack) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "a call is put off only on x86-64 (signal_before_call)";
#endif
  const platform::testing::HangGuard guard("writes stopped at each of their calls");
  constexpr rlim_t kLimit = 64;
  const std::string bytes(4096, 'x');
  const struct {
    const char* what;
    rlim_t limit;
  } cases[] = {{"a write written whole", RLIM_INFINITY}, {"a write that fails past the size limit", kLimit}};
  for (const auto& c : cases) {
    bool released = false;  // a stop came just before the lease's release
    for (int n = 0;; ++n) {
      ASSERT_LT(n, 400) << "calls without end";
      SCOPED_TRACE(std::string(c.what) + ", stopped before call " + std::to_string(n) + " from the lease's");
      const platform::testing::TempFolder folder("write-stop");
      const fs::path f = folder.write("f", "old\n");  // there all along, for the other open
      const platform::testing::Child child = platform::testing::start_in_child([&] {
        const int result_fd = dup(1);
        // As a shell with job control starts a program: in a job of its own, which a stop stops.
        signal(SIGTSTP, SIG_DFL);
        const rlimit limit{c.limit, c.limit};
        if (setpgid(0, 0) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) return 125;
        platform::keep_started_descriptors();
        if (!platform::testing::let_parent_trace()) return 125;
        const std::string why = platform::write_output(f.string(), bytes);
        return platform::write_all(result_fd, why) ? 0 : 1;
      });
      ASSERT_TRUE(platform::testing::take_child(child.pid));
      int seen = -1;
      bool at_release = false;
      const bool held = platform::testing::stop_at_call(child.pid, [&](const Call& call) {
        if (seen < 0 && !lease_call(call, F_WRLCK)) return false;
        if (++seen < n) return false;
        at_release = lease_call(call, F_UNLCK);
        return true;
      });
      if (!held) {  // past its last call
        const platform::testing::ChildRun r = platform::testing::finish_child(child);
        ASSERT_GT(seen, 0) << "no lease taken: " << r.output;
        break;
      }
      released = released || at_release;
      const bool sent = platform::testing::signal_before_call(child.pid, SIGTSTP);
      if (!sent) platform::testing::let_go(child.pid);
      const auto look = sent ? platform::testing::look_while_stopped(child.pid, f) : platform::testing::LookWhileStopped{};
      const platform::testing::ChildRun r = platform::testing::finish_child(child);
      ASSERT_TRUE(sent) << "no signal just before the call: " << r.output;
      EXPECT_TRUE(look.stopped);
      EXPECT_EQ(look.open_error, 0) << "an open of the file waits for a lease: " << std::strerror(look.open_error);
      EXPECT_EQ(r.code, 0) << r.output;
      if (c.limit == RLIM_INFINITY) {
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(contents(f), bytes);
      } else if (r.out == "File too large") {
        EXPECT_EQ(contents(f), "");
      } else {
        EXPECT_EQ(r.out, "File too large (left as it is: the write was stopped meanwhile)");
        EXPECT_EQ(contents(f), std::string(kLimit, 'x'));
      }
    }
    EXPECT_TRUE(released) << "no stop came just before the lease's release";
  }
}

// A stop that comes as the lease's break is being answered, its handler about to release the
// lease, releases it itself before the process stops: the break, noted already, does not keep
// it. The child is held at its first piece, the lease held, while another open begins its
// break; then at the release the break's handler makes, where the stop comes.
TEST(WriteOutput, AStopAsTheLeasesBreakIsAnsweredHoldsNoOtherOpenBack) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "a call is put off only on x86-64 (signal_before_call)";
#endif
  const platform::testing::HangGuard guard("a write stopped as its lease's break is answered");
  const platform::testing::TempFolder folder("write-stop");
  const fs::path f = folder.write("f", "old\n");
  const std::string bytes(4096, 'x');
  const platform::testing::Child child = platform::testing::start_in_child([&] {
    const int result_fd = dup(1);
    signal(SIGTSTP, SIG_DFL);
    if (setpgid(0, 0) != 0) return 125;
    platform::keep_started_descriptors();
    if (!platform::testing::let_parent_trace()) return 125;
    const std::string why = platform::write_output(f.string(), bytes);
    return platform::write_all(result_fd, why) ? 0 : 1;
  });
  ASSERT_TRUE(platform::testing::take_child(child.pid));
  const bool at_piece = platform::testing::stop_at_write(
      child.pid, [&](const std::string& path) { return path == fs::weakly_canonical(f).string(); });
  // An open that would wait for the lease fails at once instead, its break begun.
  const int probe = at_piece ? open(f.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
  const int probe_error = errno;
  if (probe >= 0) close(probe);
  const bool at_release = probe < 0 && probe_error == EWOULDBLOCK &&
                          platform::testing::stop_at_call(child.pid, [](const Call& c) { return lease_call(c, F_UNLCK); });
  const bool sent = at_release && platform::testing::signal_before_call(child.pid, SIGTSTP);
  if (!sent) platform::testing::let_go(child.pid);
  const auto look = sent ? platform::testing::look_while_stopped(child.pid, f) : platform::testing::LookWhileStopped{};
  const platform::testing::ChildRun r = platform::testing::finish_child(child);
  ASSERT_TRUE(at_piece) << r.output;
  ASSERT_EQ(probe, -1) << "no lease on the file";
  ASSERT_TRUE(at_release) << "no release for the break: " << r.output;
  ASSERT_TRUE(sent);
  EXPECT_TRUE(look.stopped);
  EXPECT_EQ(look.open_error, 0) << "an open of the file waits for a lease: " << std::strerror(look.open_error);
  EXPECT_EQ(r.out, "") << r.output;
  EXPECT_EQ(contents(f), bytes);
}

}  // namespace
