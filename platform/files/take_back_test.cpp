// A write taken back, wherever the signal that takes it back lands and whatever names the file
// has by then: each writer is held (ptrace) at one moment of its write while the signal is sent.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/write_all.h"
#include "platform/files/ending_signals.h"
#include "platform/files/output_file.h"
#include "platform/files/replace_file.h"
#include "platform/files/signal_take_back.h"
#include "platform/files/where_names_lead.h"
#include "platform/testing/child_process.h"
#include "platform/testing/hang_guard.h"
#include "platform/testing/stopped_write.h"
#include "platform/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::contents;
using Call = __ptrace_syscall_info;
using platform::signal_name;

// Whether `path` is a file in `folder`, as a descriptor's path reads (" (deleted)" after it
// once its name is gone).
bool in_folder(const std::string& path, const fs::path& folder) { return path.starts_with(folder.string() + "/"); }

// The writes taken back, each a file in a folder of its own: the name it is written as, and
// what is there first.
struct Target {
  const char* what;
  bool record;          // write_file, else write_output
  const char* name;     // in the folder
  const char* before;   // the file there first; null if none
};
constexpr Target kTargets[] = {
    {"a new file", false, "f", nullptr},
    {"an old file", false, "f", "old\n"},
    {"a new record, its folder made", true, "made/r.log", nullptr},
    {"an old record", true, "r.log", "old\n"},
};

// What is left of the target in `folder` once its write was taken back: nothing of a new one
// (no folder made for it either), an old file empty, an old record as it was.
std::string taken_back(const Target& t) {
  if (!t.before) return "";
  return std::string(t.name) + "=" + (t.record ? t.before : "");
}

// Each file in `folder`, with its content: "name=content name2=...".
std::string listing(const fs::path& folder) {
  std::string out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (!e.is_directory())
      out += (out.empty() ? "" : " ") + e.path().lexically_relative(folder).string() + "=" + contents(e.path());
    else if (fs::is_empty(e.path()))
      out += (out.empty() ? "" : " ") + e.path().lexically_relative(folder).string() + "/";
  return out;
}

// Starts the child that writes 3 MiB as `t`, traced and stopped before it writes, with a
// handler of its own for SIGUSR1 that returns: the write's reason goes to its stdout.
platform::testing::Child start_writer(const Target& t, const fs::path& folder) {
  const std::string path = (folder / t.name).string();
  return platform::testing::start_in_child([path, record = t.record] {
    const int result_fd = dup(1);
    signal(SIGUSR1, [](int) {});
    platform::keep_started_descriptors();
    platform::take_back_writes_on_signals();
    if (!platform::testing::let_parent_trace()) return 125;
    const std::string bytes(3 << 20, 'x');
    const std::string why = record ? platform::write_file(path, bytes) : platform::write_output(path, bytes);
    return platform::write_all(result_fd, why) ? 0 : 1;
  });
}

// The moments a signal may land in a write, each where the child is held: at the entry of a
// call, the signal coming as that call returns.
struct Moment {
  const char* what;
  bool new_file_only;  // the open that makes the file: a file there is opened before its write begins
  std::function<bool(pid_t, const fs::path&)> hold;
};

bool at_call(pid_t pid, const std::function<bool(const Call&)>& wanted) {
  return platform::testing::stop_at_call(pid, wanted);
}
bool creating_open(const Call& c) { return c.entry.nr == SYS_openat && (c.entry.args[2] & O_CREAT) != 0; }
bool lease_taken(const Call& c) {
  return c.entry.nr == SYS_fcntl && c.entry.args[1] == F_SETLEASE && c.entry.args[2] == F_WRLCK;
}
bool mask_set_back(const Call& c) { return c.entry.nr == SYS_rt_sigprocmask && c.entry.args[0] == SIG_SETMASK; }

const Moment kMoments[] = {
    {"during the open that makes the file", true,
     [](pid_t pid, const fs::path&) { return at_call(pid, creating_open); }},
    {"as the hold around the write's start ends, before its first piece", false,
     [](pid_t pid, const fs::path&) {
       // The write has begun once its file is made (a new file, a record's temporary file) or
       // its lease taken (a file there): the mask set back next ends that hold.
       return at_call(pid, [](const Call& c) { return creating_open(c) || lease_taken(c); }) &&
              at_call(pid, mask_set_back);
     }},
    {"during a piece", false,
     [](pid_t pid, const fs::path& folder) {
       return platform::testing::stop_at_write(pid, [&](const std::string& path) { return in_folder(path, folder); });
     }},
    {"during the close", false,
     [](pid_t pid, const fs::path& folder) {
       return at_call(pid, [&](const Call& c) {
         return c.entry.nr == SYS_close && in_folder(platform::testing::descriptor_path(pid, c.entry.args[0]), folder);
       });
     }},
};

// An ending signal taken back a write wherever it lands, and a handler of the caller's that
// returns lets the process go on: the write never goes on (no byte written after it), never
// says it was written, and leaves what a failed write leaves.
TEST(TakeBack, ASignalWhoseHandlerReturnsEndsTheWriteWhereverItLands) {
  const platform::testing::HangGuard guard("writes held while a signal comes");
  for (const Target& t : kTargets) {
    for (const Moment& m : kMoments) {
      if (m.new_file_only && t.before) continue;
      SCOPED_TRACE(std::string(t.what) + ", " + m.what);
      const platform::testing::TempFolder folder("take-back");
      if (t.before) folder.write(t.name, t.before);
      const platform::testing::Child child = start_writer(t, folder.path());
      ASSERT_TRUE(platform::testing::take_child(child.pid));
      const bool held = m.hold(child.pid, folder.path());
      if (held) kill(child.pid, SIGUSR1);
      const bool wrote_after = held && platform::testing::stop_at_write(child.pid, [&](const std::string& path) {
                                 return in_folder(path, folder.path());
                               });
      if (wrote_after) platform::testing::let_go(child.pid);
      const platform::testing::ChildRun r = platform::testing::finish_child(child);
      ASSERT_TRUE(held) << "never at that moment: " << r.output;
      EXPECT_FALSE(wrote_after) << "a write after the signal";
      EXPECT_EQ(r.out, "a signal (SIGUSR1) ended the write") << r.err;
      EXPECT_EQ(listing(folder.path()), taken_back(t));
    }
  }
}

// Whether a call has an effect on the file system: the open that makes or empties a file, a
// folder made.
bool effect(const Call& c) {
  return (c.entry.nr == SYS_openat && (c.entry.args[2] & (O_CREAT | O_TRUNC)) != 0) || c.entry.nr == SYS_mkdir ||
         c.entry.nr == SYS_mkdirat;
}

// An ending signal from the write's first effect on the file system on takes the write back,
// wherever it lands and on whichever thread: the write is registered before it makes or
// empties its file or makes a folder. The child is held at each of its calls in turn, from the
// write's start to its first piece, while the signal comes: on the writer's own thread as the
// call returns, or on another thread of the process, which blocks no signal, before the call is
// made. With the default action, the process ends by the signal, leaving what a failed write
// leaves (or all as it was, where the signal came before any effect); with a handler of the
// caller's that returns, the write says a signal ended it, or, where the signal came before any
// effect, is written whole.
TEST(TakeBack, ASignalFromTheWritesFirstEffectOnTakesItBack) {
  const platform::testing::HangGuard guard("writes held at each call while a signal comes");
  const std::string bytes(4096, 'x');
  for (const Target& t : kTargets) {
    const std::string before = t.before ? std::string(t.name) + "=" + t.before : "";
    const std::string written = std::string(t.name) + "=" + bytes;
    for (const bool other_thread : {false, true}) {
      for (const int sig : {SIGTERM, SIGUSR1}) {  // the default action, a handler that returns
        bool reached_piece = false;
        for (int n = 1; !reached_piece; ++n) {
          ASSERT_LT(n, 400) << "no piece written";
          SCOPED_TRACE(std::string(t.what) + (other_thread ? ", on another thread" : ", on the writer's") + ", " +
                       signal_name(sig) + ", at call " + std::to_string(n));
          const platform::testing::TempFolder folder("take-back");
          if (t.before) folder.write(t.name, t.before);
          int said[2];
          ASSERT_EQ(pipe(said), 0);
          const std::string path = (folder.path() / t.name).string();
          const platform::testing::Child child = platform::testing::start_in_child([&] {
            const int result_fd = dup(1);
            signal(SIGUSR1, [](int) {});
            platform::keep_started_descriptors();
            platform::take_back_writes_on_signals();
            if (other_thread) platform::testing::start_thread_taking(sig, said[1]);
            if (!platform::testing::let_parent_trace()) return 125;
            const std::string why = t.record ? platform::write_file(path, bytes) : platform::write_output(path, bytes);
            return platform::write_all(result_fd, why) ? 0 : 1;
          });
          close(said[1]);
          pid_t other = 0;
          const bool started = !other_thread || read(said[0], &other, sizeof other) == sizeof other;
          ASSERT_TRUE(platform::testing::take_child(child.pid));
          int calls = 0;
          bool affected = false;  // a call that may make or empty something made before the signal comes
          // Held at its n-th call or at its first piece, whichever comes first (a call's count may
          // vary from run to run: mkstemp may ask for random bytes).
          const bool held = platform::testing::stop_at_call(child.pid, [&](const Call& c) {
            reached_piece = c.entry.nr == SYS_write &&
                            in_folder(platform::testing::descriptor_path(child.pid, c.entry.args[0]), folder.path());
            if (++calls < n && !reached_piece) {
              affected = affected || effect(c);
              return false;
            }
            // On the writer's thread, the signal comes as the call returns: after its effect.
            affected = affected || (!other_thread && effect(c));
            return true;
          });
          char h = 0;
          if (held && other_thread) {
            // Its handler returns, or the process ends by the signal.
            if (syscall(SYS_tgkill, child.pid, other, sig) == 0) (void)read(said[0], &h, 1);
          } else if (held) {
            syscall(SYS_tgkill, child.pid, child.pid, sig);
          }
          platform::testing::let_go(child.pid);
          const platform::testing::ChildRun r = platform::testing::finish_child(child);
          close(said[0]);
          ASSERT_TRUE(started);
          ASSERT_TRUE(held) << "ended before its first piece: " << r.output;
          const std::string now = listing(folder.path());
          if (sig == SIGTERM) {
            EXPECT_EQ(r.signal, SIGTERM) << r.output;
            if (affected) {
              EXPECT_EQ(now, taken_back(t));
            } else {
              EXPECT_TRUE(now == taken_back(t) || now == before) << now;
            }
          } else if (r.out == "") {
            EXPECT_FALSE(affected) << "written whole, though the signal came after its first effect";
            EXPECT_EQ(now, written);
          } else {
            EXPECT_EQ(r.out, "a signal (SIGUSR1) ended the write") << r.err;
            EXPECT_EQ(now, taken_back(t));
          }
        }
      }
    }
  }
}

// A name another process links to the file while it is written (link(2) opens nothing, so
// no lease breaks) keeps none of the bytes of the write the signal takes back: the file is
// emptied before its own name goes. The child is held at its second piece, a MiB written.
TEST(TakeBack, ANameLinkedDuringTheWriteKeepsNoneOfIt) {
  const platform::testing::HangGuard guard("writes held while a name is linked");
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.what);
    const platform::testing::TempFolder folder("take-back");
    if (t.before) folder.write(t.name, t.before);
    const fs::path other = folder.path().parent_path() / (folder.path().filename().string() + "-other");
    const platform::testing::Child child = platform::testing::start_in_child([&] {
      const std::string path = (folder.path() / t.name).string(), bytes(3 << 20, 'x');
      platform::keep_started_descriptors();
      platform::take_back_writes_on_signals();
      if (!platform::testing::let_parent_trace()) return 125;
      (void)(t.record ? platform::write_file(path, bytes) : platform::write_output(path, bytes));
      return 0;
    });
    ASSERT_TRUE(platform::testing::take_child(child.pid));
    std::string file;  // the file being written, as the child's descriptor names it
    const bool held = platform::testing::stop_at_call(child.pid, [&](const Call& c) {
      if (c.entry.nr != SYS_write) return false;
      const std::string path = platform::testing::descriptor_path(child.pid, c.entry.args[0]);
      if (!in_folder(path, folder.path())) return false;
      const bool second = !file.empty();
      file = path;
      return second;
    });
    const bool linked = held && ::link(file.c_str(), other.c_str()) == 0;
    if (held) kill(child.pid, SIGTERM);
    platform::testing::let_go(child.pid);
    const platform::testing::ChildRun r = platform::testing::finish_child(child);
    ASSERT_TRUE(held) << "no second piece: " << r.output;
    ASSERT_TRUE(linked) << file;
    EXPECT_EQ(r.signal, SIGTERM) << r.output;
    EXPECT_EQ(fs::file_size(other), 0U) << "bytes the other name keeps";
    EXPECT_EQ(listing(folder.path()), taken_back(t));
    fs::remove(other);
  }
}

// A stop (Ctrl-Z) that comes to another thread while a take-back keeps the file's lease waits
// for the take-back, on the thread keeping it, and stops the process only once the lease is
// released: the stopped process holds no other open of the file back. The writer, failing past
// the size limit, is held as its take-back empties the file while the stop is sent to the
// child's other thread, which says when its handler has returned.
TEST(TakeBack, AStopOnAnotherThreadWaitsForTheTakeBackToReleaseTheLease) {
  const platform::testing::TempFolder folder("take-back");
  const fs::path f = folder.write("f", "old\n");
  int said[2];
  ASSERT_EQ(pipe(said), 0);
  const platform::testing::Child child = platform::testing::start_in_child([&] {
    const int result_fd = dup(1);
    // As a shell with job control starts a program: in a job of its own, which a stop stops.
    signal(SIGTSTP, SIG_DFL);
    const rlimit limit{64, 64};
    if (setpgid(0, 0) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) return 125;
    platform::keep_started_descriptors();
    if (!platform::testing::let_parent_trace()) return 125;
    platform::testing::start_thread_taking(SIGTSTP, said[1]);  // the other thread, started untraced
    const std::string why = platform::write_output(f.string(), std::string(4096, 'x'));
    return platform::write_all(result_fd, why) ? 0 : 1;
  });
  // Only now, the child forked while this process has no other thread.
  const platform::testing::HangGuard guard("a stop on another thread during a take-back");
  close(said[1]);
  ASSERT_TRUE(platform::testing::take_child(child.pid));
  pid_t other = 0;
  const bool held = at_call(child.pid, [](const Call& c) { return c.entry.nr == SYS_ftruncate; });
  const bool sent = held && read(said[0], &other, sizeof other) == sizeof other &&
                    syscall(SYS_tgkill, child.pid, other, SIGTSTP) == 0;
  // Its handler returns at once; one that stops the process there never says so.
  pollfd handled{said[0], POLLIN, 0};
  const bool returned = sent && poll(&handled, 1, 30'000) == 1;
  platform::testing::let_go(child.pid);
  const auto look = sent ? platform::testing::look_while_stopped(child.pid, f) : platform::testing::LookWhileStopped{};
  const platform::testing::ChildRun r = platform::testing::finish_child(child);
  close(said[0]);
  ASSERT_TRUE(held) << "no take-back: " << r.output;
  ASSERT_TRUE(sent);
  EXPECT_TRUE(returned) << "the stop's handler on the other thread did not return";
  EXPECT_TRUE(look.stopped);
  EXPECT_EQ(look.open_error, 0) << "an open of the file waits for a lease: " << std::strerror(look.open_error);
  EXPECT_EQ(r.out, "File too large");
  EXPECT_EQ(contents(f), "");
}

}  // namespace
