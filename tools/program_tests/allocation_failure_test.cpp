// The tools and a program with an allocation failing at each point of a run in turn
// (platform/testing/allocation_sweep.h): lesson-replay writing a picture or a log, record-pages writing a
// record in a folder of its own, and pelimar showing its menu in a window. Each ends as with
// memory to spare (the same files, byte for byte, and the same output; the same window), or
// with "NAME: out of memory" alone on stderr and exit 1, leaving no file but one written
// whole; never by a signal.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "platform/testing/second_x_client.h"
#include "platform/testing/allocation_sweep.h"
#include "tools/testing/built_programs.h"
#include "platform/testing/own_server.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::contents;
using platform::testing::TempFolder;
using platform::testing::ChildRun;
using platform::testing::EnvChanges;

#define SKIP_UNDER_ADDRESS_SANITIZER() \
  if (platform::testing::kAddressSanitizer) GTEST_SKIP() << platform::testing::kSanitizerOwnsMalloc

using platform::testing::file_wrong;

// lesson-replay writing `option`'s file: the same file and state line, or the one line.
void sweep_lesson_replay(const std::string& option) {
  const std::vector<std::string> args = {"pelimar", "--keys", "1\\n1\\nkkkk"};
  const TempFolder spare("allocations-spare");
  std::vector<std::string> command = {LESSON_REPLAY};
  command.insert(command.end(), args.begin(), args.end());
  command.insert(command.end(), {option, spare.file("out")});
  const ChildRun right = platform::testing::run_child(command, {});
  ASSERT_EQ(right.code, 0) << right.output;
  const std::string expected = contents(spare.file("out"));
  ASSERT_FALSE(expected.empty());
  platform::testing::sweep_allocations([&](const EnvChanges& env) -> std::string {
    const TempFolder folder("allocations");
    std::vector<std::string> c = command;
    c.back() = folder.file("out");
    const ChildRun r = platform::testing::run_child(c, env);
    if (r.signal == 0 && !r.hung && r.code == 0 && r.err.empty() && r.out == right.out)
      return file_wrong(folder.file("out"), expected, false);
    if (std::string why = platform::testing::ran_out_as_said(r, "lesson-replay: out of memory"); !why.empty()) return why;
    return file_wrong(folder.file("out"), expected, true);
  });
}

TEST(AllocationFailure, LessonReplayWritesItsPictureOrSaysItRanOutOfMemory) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  sweep_lesson_replay("--png");
}

TEST(AllocationFailure, LessonReplayWritesItsLogOrSaysItRanOutOfMemory) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  sweep_lesson_replay("--log");
}

// record-pages (a build of it that takes the records folder it is started in) on a run list of
// two runs: one whose records are there and hold its log and reading, one whose records are new.
TEST(AllocationFailure, RecordPagesWritesItsRecordsOrSaysItRanOutOfMemory) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  const std::string kept = "pelimar/main-menu-out-of-range", made = "pelimar/u1-p01";
  const std::string run_list = kept + " pelimar 0 0\\n9\\n8\\n\n" + made + " pelimar 0 1\\n1\\nkkkkkkkkkkkkkkk\n";
  const std::string kept_record = contents(RECORDS_DIR "/" + kept + ".log");
  const std::string made_record = contents(RECORDS_DIR "/" + made + ".log");
  const std::string kept_reading = contents(RECORDS_DIR "/" + kept + ".reading");
  const std::string made_reading = contents(RECORDS_DIR "/" + made + ".reading");
  const auto play = [&](const TempFolder& folder, const EnvChanges& env) {
    fs::create_directory(folder.path() / "pelimar");
    folder.write("runs.txt", run_list);
    folder.write(kept + ".log", kept_record);
    folder.write(kept + ".reading", kept_reading);
    return platform::testing::run_child({"/bin/sh", "-c", R"(cd "$1" && exec "$0")", RECORD_PAGES_HERE, folder.path().string()},
                                      env);
  };
  const TempFolder spare("allocations-spare");
  const ChildRun right = play(spare, {});
  ASSERT_EQ(right.code, 0) << right.output;
  ASSERT_EQ(contents(spare.file(made + ".log")), made_record);
  ASSERT_EQ(contents(spare.file(made + ".reading")), made_reading);
  platform::testing::sweep_allocations([&](const EnvChanges& env) -> std::string {
    const TempFolder folder("allocations");
    const ChildRun r = play(folder, env);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.path() / "pelimar")) names.push_back(e.path().filename().string());
    const bool ran_out = r.code != 0 || r.signal != 0 || r.hung;
    std::string why = ran_out ? platform::testing::ran_out_as_said(r, "record-pages: out of memory")
                     : r.out != right.out || !r.err.empty() ? "exit 0, stdout \"" + r.out + "\", stderr \"" + r.err + "\""
                                                            : "";
    if (why.empty()) why = file_wrong(folder.file(made + ".log"), made_record, ran_out);
    if (why.empty()) why = file_wrong(folder.file(made + ".reading"), made_reading, ran_out);
    if (why.empty()) why = file_wrong(folder.file(kept + ".log"), kept_record, false);
    if (why.empty()) why = file_wrong(folder.file(kept + ".reading"), kept_reading, false);
    const std::set<std::string> records = {"main-menu-out-of-range.log", "main-menu-out-of-range.reading", "u1-p01.log",
                                           "u1-p01.reading"};
    for (const std::string& name : names)
      if (why.empty() && !records.contains(name)) why = "left " + name;
    return why;
  });
}

// What a program's window shows once it waits for a key with nothing left to show (asleep
// in its idle wait), the blinking dot of the menu's prompt left out; nothing when the program
// ended first.
std::vector<std::uint32_t> waiting_window(const std::string& display, pid_t pid) {
  platform::testing::SecondXClient client(display.c_str());
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const auto running = [pid] {  // not ended: not waited for here, finish_child reads how it ended
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
  };
  while (std::chrono::steady_clock::now() < bound && running()) {
    const platform::testing::XWindow w = client.window_of(pid);
    if (w != 0 && platform::testing::asleep_in_poll(pid, 500, pid)) {
      platform::testing::WindowPixels shown = client.shown(w);
      if (shown.pixels.empty()) continue;
      // The page at 1366 x 720 scaled to fit, centred; its dot at (1064, 656), radius 4, pen 3.
      const double scale = std::min(shown.width / 1366.0, shown.height / 720.0);
      const double dx = (shown.width - 1366 * scale) / 2, dy = (shown.height - 720 * scale) / 2;
      for (int y = static_cast<int>(dy + 646 * scale); y <= static_cast<int>(dy + 667 * scale) && y < shown.height; ++y)
        for (int x = static_cast<int>(dx + 1054 * scale); x <= static_cast<int>(dx + 1075 * scale) && x < shown.width; ++x)
          shown.pixels[static_cast<std::size_t>(y) * shown.width + x] = 0;
      return shown.pixels;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // polls; the bound ends it
  }
  return {};
}

// pelimar in a window on an X server of its run's own (its window fills the screen, and a
// window over another hides it), closed once it waits at its menu.
TEST(AllocationFailure, AProgramShowsItsWholeMenuOrSaysItRanOutOfMemory) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  if (platform::testing::xvfb_path().empty()) GTEST_SKIP() << "no Xvfb";
  const std::string pelimar = tools::testing::built_programs().front();
  struct Shown {
    ChildRun run;
    std::vector<std::uint32_t> window;
  };
  const auto show = [&](EnvChanges env) {
    thread_local std::unique_ptr<platform::testing::OwnServer> server;
    if (!server) server = std::make_unique<platform::testing::OwnServer>();
    env.merge(platform::testing::x_display_env(server->display()));
    Shown s;
    const platform::testing::Child child = platform::testing::start_child(pelimar, env);
    s.window = waiting_window(server->display(), child.pid);
    if (!s.window.empty()) {
      platform::testing::SecondXClient client(server->display().c_str());
      client.ask_to_close(client.window_of(child.pid));
    }
    s.run = platform::testing::finish_child(child);
    return s;
  };
  const Shown right = show({});
  ASSERT_EQ(right.run.code, 0) << right.run.output;
  ASSERT_FALSE(right.window.empty());
  platform::testing::sweep_allocations([&](const EnvChanges& env) -> std::string {
    const Shown s = show(env);
    if (!s.window.empty() && s.window != right.window) return "its window showed another page";
    if (!s.window.empty() && s.run.code == 0 && s.run.signal == 0 && s.run.err.empty()) return {};
    return platform::testing::ran_out_as_said(s.run, "pelimar: out of memory");
  });
}

}  // namespace
