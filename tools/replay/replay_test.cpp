/*
 * Checks the replay engine from two sides: by calling its functions in this process, and by
 * starting lesson-replay as a child and comparing its streams, exit code and files. The in-process
 * runs use a small menu program whose one unit divides by zero. The child runs expect exit code 0
 * for a finished run, 1 for an output that could not be written, and 2 for a refused command line
 * or missing fonts. Most go through run_replay; the tests that need a special standard output
 * start and finish the child themselves. Files are written to a temporary folder that each test
 * makes for itself.
 */
#include "tools/replay/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/testing/log_query.h"
#include "platform/core/painter.h"
#include "platform/core/runtime.h"
#include "platform/testing/temp_folder.h"
#include "shell/interaction/main_menu.h"
#include "shell/interaction/startup.h"
#include "platform/testing/child_run.h"
#include "platform/testing/filling_stream.h"
#include "platform/testing/reached_the_stream.h"
#include "tools/programs/programs.h"

namespace {

// Both texts are built from the constant, so the cases at the upper edge follow it: the first is
// the largest seed accepted, the second the smallest number refused.
const std::string kLastSeedText = std::to_string(replay::kLastSeed);
const std::string kPastLastSeedText = std::to_string(replay::kLastSeed + 1);

// The limit is on the value and not on the length: leading zeros pass, so "007" is 7 and a zero
// before the last seed changes nothing, while the long run of nines has to be refused before it
// overflows an int.
TEST(ParseSeed, TakesOnlyAPlainWholeNumberFromZeroToTheLastSeed) {
  struct Case {
    std::string text;
    std::optional<int> seed;
  } cases[] = {
      {"0", 0},          {"7", 7},           {kLastSeedText, replay::kLastSeed}, {"007", 7},
      {"", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt}, {"+5", std::nullopt},
      {"-5", std::nullopt}, {kPastLastSeedText, std::nullopt}, {"0" + kLastSeedText, replay::kLastSeed},
      {"xyz", std::nullopt},
      {"5x", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(replay::parse_seed(c.text), c.seed) << '"' << c.text << '"';
}

// Tries each seed in the range. The sum alone would also accept a text with 90 seconds, so the
// three upper bounds check that the result is a time a clock can show.
TEST(ClockForSeed, HoursMinutesSecondsAddUpToTheSeed) {
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    std::string t = replay::clock_for_seed(seed);
    // Relies on two-digit fields at offsets 0, 3 and 6, as in "23:59:18"; a field without leading
    // digits makes stoi throw and fails the test.
    int h = std::stoi(t.substr(0, 2)), m = std::stoi(t.substr(3, 2)), s = std::stoi(t.substr(6, 2));
    EXPECT_EQ(h + m + s, seed) << t;
    EXPECT_LE(h, 23);
    EXPECT_LE(m, 59);
    EXPECT_LE(s, 59);
  }
}

// A program whose only unit fails on purpose: the run ends on the error screen.
void faulty_unit(shell::Lesson&) { rt::div(1, 0); }
// The entry with a null function is the one that ends the program: key 2 gives state=exit below,
// key 1 runs the failing unit.
constexpr shell::MenuItem kFaultyMenu[] = {{"1　こわれた単元", faulty_unit}, {"2　終了", nullptr}};
void faulty_program(platform::Surface& P) {
  shell::Lesson L(P);
  shell::run_program(L, "Test", kFaultyMenu);
}

// Each block makes its own surface, so neither the key script nor a halt carries over from one run
// to the next.
TEST(Run, ReportsWaitingExitAndError) {
  {
    // With an empty script the menu's first request for a key already finds none, which ends the
    // run as waiting.
    platform::Headless P("");
    EXPECT_EQ(replay::describe(replay::run(faulty_program, P)), "state=waiting");
  }
  {
    platform::Headless P("2\r");
    EXPECT_EQ(replay::describe(replay::run(faulty_program, P)), "state=exit");
  }
  {
    platform::Headless P("1\r");
    replay::Outcome o = replay::run(faulty_program, P);
    EXPECT_EQ(o.state, replay::State::Error);
    EXPECT_EQ(o.number, rt::kDivisionByZero);
    // The line is only required to be above zero, and the text expected next is built from it, so
    // the test does not depend on which line is reported.
    EXPECT_GT(o.line, 0);
    EXPECT_EQ(replay::describe(o), "state=error number=11 line=" + std::to_string(o.line));
  }
}

// Run with `args` after the program's path; its streams apart.
platform::testing::ChildRun run_replay(const std::vector<std::string>& args, const platform::testing::EnvChanges& env = {}) {
  std::vector<std::string> command = {LESSON_REPLAY};
  command.insert(command.end(), args.begin(), args.end());
  return platform::testing::run_child(command, env);
}

TEST(LessonReplay, PrintsItsStateAndExitCode) {
  struct Case {
    std::vector<std::string> args;
    int code;
    // Empty means that the output is not compared, not that it has to be empty: a refused command
    // line prints a message.
    std::string last;
  } cases[] = {
      {{"pelimar"}, 0, "state=waiting\n"},
      {{"pelimar", "--keys", "8\\n"}, 0, "state=exit\n"},
      {{"pelimar", "--keys", "8\\r"}, 0, "state=exit\n"},
      {{"pelimar", "--keys", "9\\n", "--seed", kLastSeedText}, 0, "state=waiting\n"},
      {{"pelimar", "--seed", kPastLastSeedText}, 2, ""},
      {{"nosuch"}, 2, ""},
      {{}, 2, ""},
  };
  for (const Case& c : cases) {
    // The case without arguments needs its own label, since back() on an empty vector is
    // undefined.
    SCOPED_TRACE(c.args.empty() ? "(no arguments)" : c.args.back());
    const platform::testing::ChildRun r = run_replay(c.args);
    // Ends the whole test, later cases included: the exit code of a child that hung says nothing
    // about its case.
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.code, c.code) << r.output;
    if (!c.last.empty()) {
      EXPECT_EQ(r.output, c.last);
    }
  }
}

TEST(LessonReplay, LogAndPictureAgree) {
  const platform::testing::TempFolder dir("replay-test");
  const std::string log = dir.file("menu.log"), png = dir.file("menu.png");
  const platform::testing::ChildRun r = run_replay({"pelimar", "--log", log, "--png", png});
  ASSERT_EQ(r.code, 0) << r.output;
  // Every filled box of the log shows its fill colour at its centre in the picture, unless a
  // later fill covers that point.
  std::ifstream in(log);
  // Kept in the order of the log, so the search below finds the earliest fill with the frame's
  // corner.
  std::vector<platform::testing::LogEntry> fills;
  for (std::string line; std::getline(in, line);) {
    platform::testing::LogEntry e = platform::testing::parse_entry(line);
    if (e.kind == "fill") fills.push_back(std::move(e));
  }
  // The menu frame, drawn after the page clear and the wipe.
  auto frame_at = std::find_if(fills.begin(), fills.end(), [](const platform::testing::LogEntry& f) {
    return f.matches("fill", {{"x1", 22}, {"y1", 10}});
  });
  // Has to stop the test, because the iterator is dereferenced on the next line.
  ASSERT_NE(frame_at, fills.end());
  // The expected colour comes from the log and the pixels from the picture, so the test fails if
  // the two outputs disagree at the sampled points.
  const int frame_fill = static_cast<int>(frame_at->num("fill"));
  cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
  // On failure cairo returns a surface in an error state and not a null pointer, so the status is
  // checked before the data is read.
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  for (auto [x, y] : {std::pair{30, 600}, std::pair{1330, 20}, std::pair{700, 100}}) {
    // A pixel is four bytes, and a row takes `stride` bytes, which may be more than its pixels
    // need: the point 30,600 starts at byte 600 * stride + 120. The copy avoids reading the bytes
    // through a pointer of another type, and the mask below drops the top byte, which is not part
    // of the colour.
    std::uint32_t px;
    std::memcpy(&px, data + y * stride + x * 4, 4);
    EXPECT_EQ(px & 0xFFFFFF, platform::palette_rgb(frame_fill)) << x << "," << y;
  }
  cairo_surface_destroy(image);
}

TEST(LessonReplay, RefusesABadCommandLineInOneLineNamingTheValue) {
  struct Case {
    std::vector<std::string> args;
    // The start of the message after the tool's name; the cases ending in a newline give it whole.
    // Values are shown escaped, so a backslash appears doubled, and bytes count from 1: in 1\q the
    // backslash is byte 2. A repeated option is refused even with the same value, and its repeat
    // is reported ahead of an empty value.
    std::string line;
  } cases[] = {
      {{"pelimar", "--bogus", "x"}, "unknown option '--bogus' (usage: lesson-replay PROGRAM"},
      {{"pelimar", "--keys", "1", "--log"}, "--log needs a value (usage: lesson-replay PROGRAM"},
      {{"pelimar", "--seed", "1x"}, "--seed '1x': not a whole number from 0 to " + kLastSeedText + "\n"},
      {{"pelimar", "--png", ""}, "--png '': no file named\n"},
      {{"no\x01such"}, "no program named 'no\\x01such' (pelimar, "},
      {{"pelimar", "--keys", "1\\q"}, "--keys '1\\\\q': '\\\\q' at byte 2 is not an escape (escapes: "},
      {{"pelimar", "--keys", "1\\n\\"}, "--keys '1\\\\n\\\\': '\\\\' at byte 4 has no escape after it (escapes: "},
      {{"pelimar", "--keys", "\xFF"}, "--keys '\\xFF': '\\xFF' at byte 1 is not UTF-8\n"},
      {{"pelimar", "--keys", "1", "--keys", "8\\n"}, "--keys given twice ('1', then '8\\\\n'): each option at most once\n"},
      {{"pelimar", "--seed", "3", "--log", "a", "--seed", "3"}, "--seed given twice ('3', then '3'): each option at most once\n"},
      {{"pelimar", "--log", "a", "--log", "a"}, "--log given twice ('a', then 'a'): each option at most once\n"},
      {{"pelimar", "--png", "a", "--log", "b", "--png", ""}, "--png given twice ('a', then ''): each option at most once\n"},
      {{"pelimar", "--reading", "a", "--reading", "b"}, "--reading given twice ('a', then 'b'): each option at most once\n"},
      {{"pelimar", "--reading", ""}, "--reading '': no file named\n"},
      {{"pelimar", "--help"}, "unknown option '--help' (usage: lesson-replay PROGRAM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
    const platform::testing::ChildRun r = run_replay(c.args);
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.code, 2);
    // A refused command line leaves standard output empty, without even a state line.
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("lesson-replay: " + c.line)) << r.err;
    // The comparison above looks only at the start, so this is what shows that nothing follows on
    // a second line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// A log or picture that cannot be written: the state line still, one line naming the file
// and the system's reason, exit 1, and no file left anywhere.
TEST(LessonReplay, AnOutputThatCannotBeWrittenIsOneLineAndExit1) {
  const platform::testing::TempFolder temp("replay-test");
  const std::filesystem::path& dir = temp.path();
  std::filesystem::create_directories(dir / "a-folder");
  // The folder "missing" is never created here, so opening a file in it gives ENOENT.
  const std::string missing = (dir / "missing" / "page").string();
  const std::string folder = (dir / "a-folder").string();
  struct Case {
    std::string option, path;
    // The errno value expected; strerror turns it into the reason that ends the message.
    int error;
  } cases[] = {
      {"--log", missing + ".log", ENOENT}, {"--log", folder, EISDIR}, {"--log", "/dev/full", ENOSPC},
      {"--png", missing + ".png", ENOENT}, {"--png", folder, EISDIR}, {"--png", "/dev/full", ENOSPC},
      {"--reading", missing + ".reading", ENOENT}, {"--reading", folder, EISDIR}, {"--reading", "/dev/full", ENOSPC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + " " + c.path);
    const platform::testing::ChildRun r = run_replay({"pelimar", c.option, c.path});
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.code, 1);
    // The run itself went well, so its state is still printed although the exit code is 1.
    EXPECT_EQ(r.out, "state=waiting\n");
    EXPECT_EQ(r.err, "lesson-replay: cannot write '" + c.path + "': " + std::strerror(c.error) + "\n");
    // The tool must neither create the missing parent folder nor leave a partly written file in
    // the existing one.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
  }
}

// An unknown program name follows --help, so this also shows that the help is printed before that
// name can be refused.
TEST(LessonReplay, HelpPrintsTheUsageOnStdout) {
  const platform::testing::ChildRun r = run_replay({"--help", "nosuch"});
  ASSERT_FALSE(r.hung);
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with(
      "usage: lesson-replay PROGRAM [--keys TEXT] [--seed N] [--log FILE] [--png FILE] [--reading FILE]\n"))
      << r.out;
  const std::string keys_limit = std::to_string(platform::kLongestArgument) + " bytes";
  for (const std::string& part : {std::string("--keys TEXT"), keys_limit, std::string("--seed N"), std::string("--log FILE"),
                                  std::string("--png FILE"), std::string("--reading FILE"), std::string("Exit codes")})
    EXPECT_NE(r.out.find(part), std::string::npos) << part << " in\n" << r.out;
  // Every program of the table, each on the PROGRAM line.
  const std::size_t line = r.out.find("\n  PROGRAM ");
  ASSERT_NE(line, std::string::npos) << r.out;
  // Starts after the newline that was found and stops before the next: with newlines at 10 and 40
  // it takes 29 characters, 11 to 39.
  const std::string programs_line = r.out.substr(line + 1, r.out.find('\n', line + 1) - line - 1);
  for (const programs::Entry& e : programs::all())
    EXPECT_NE(programs_line.find(e.name), std::string::npos) << e.name << " in " << programs_line;
}

// A reader of stdout that has gone is a write that failed, as any other: one line and exit 1,
// never an end by SIGPIPE, and the files written whole. Where the log goes to that stream
// too, its line is the only one: the stream that failed gets nothing more. Each line says that
// none of the run's output reached the stream.
TEST(LessonReplay, AReaderOfStdoutThatHasGoneIsOneLineAndExit1) {
  const platform::testing::TempFolder dir("replay-test");
  const std::string log = dir.file("page.log"), png = dir.file("page.png");
  const std::string whole_log = dir.file("whole.log"), whole_png = dir.file("whole.png");
  // A run with a working standard output gives the files that the log and picture are compared
  // with at the end.
  ASSERT_EQ(run_replay({"pelimar", "--keys", "1\\n", "--log", whole_log, "--png", whole_png}).code, 0);
  const std::string gone = "lesson-replay: cannot write the standard output: " + std::string(std::strerror(EPIPE)) +
                           " (none of it reached the stream)\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"pelimar", "--keys", "1\\n", "--log", log, "--png", png}, gone},
      {{"pelimar", "--keys", "1\\n", "--log", "/dev/stdout"},
       "lesson-replay: cannot write '/dev/stdout': " + std::string(std::strerror(EPIPE)) +
           " (none of it reached the stream)\n"},
      {{"pelimar", "--keys", "1\\n", "--png", "/dev/stdout", "--log", log},
       "lesson-replay: cannot write '/dev/stdout': " + std::string(std::strerror(EPIPE)) +
           " (none of it reached the stream)\n"},
      {{"pelimar", "--keys", "1\\n", "--reading", "/dev/stdout", "--log", log},
       "lesson-replay: cannot write '/dev/stdout': " + std::string(std::strerror(EPIPE)) +
           " (none of it reached the stream)\n"},
      {{"--help"}, "lesson-replay: cannot write the usage: " + std::string(std::strerror(EPIPE)) +
                       " (none of it reached the stream)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    std::vector<std::string> command = {LESSON_REPLAY};
    command.insert(command.end(), c.args.begin(), c.args.end());
    // Nobody holds the reading end, so a write gives EPIPE, along with a SIGPIPE that would kill a
    // child that left it at its default; the zero signal checked below rules that out.
    const int out = platform::testing::pipe_without_reader();
    ASSERT_GE(out, 0);
    const platform::testing::ChildRun r = platform::testing::finish_child(platform::testing::start_child(command, {}, out));
    close(out);
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, c.err);
  }
  // Several cases write this log, so what is compared is the file as the last of them left it; the
  // picture comes from the first case alone.
  EXPECT_EQ(platform::testing::contents(log), platform::testing::contents(whole_log));
  EXPECT_EQ(platform::testing::contents(png), platform::testing::contents(whole_png));
}

// Standard output on a disk that fills part way: the line counts the run's bytes that reached
// it, the drawing log written there first included, and those bytes are the start of what the
// run prints.
TEST(LessonReplay, AStateLineOnADiskThatFillsCountsWhatReachedTheStream) {
  const std::vector<std::string> state = {"pelimar", "--keys", "1\\n"};
  std::vector<std::string> with_log = state;
  with_log.insert(with_log.end(), {"--log", "/dev/stdout"});
  // Both texts are measured with an ordinary standard output first, since the room given in the
  // cases is worked out from their lengths.
  const std::string printed = run_replay(state).out, logged = run_replay(with_log).out;
  ASSERT_EQ(printed, "state=waiting\n");
  // The log has to come first and the state line last in the same stream, or the third case would
  // not cut into the state line.
  ASSERT_TRUE(logged.ends_with(printed) && logged.size() > 4096) << logged.size();
  const struct {
    const char* what;
    std::vector<std::string> args;
    // Bytes the stream takes before it is full. The state line has 14 with its newline: room for 5
    // keeps "state", and the log's size less 3 keeps the whole log and "state=waiti".
    std::size_t room;
    std::string whole;  // what it prints where there is room
  } cases[] = {
      {"no room", state, 0, printed},
      {"room for part of the state line", state, 5, printed},
      {"room for the log and part of the state line", with_log, logged.size() - 3, logged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const platform::testing::FillingStream stream(c.room);
    // Where such a stream cannot be had, the test is skipped with the reason given and does not
    // fail.
    if (!stream.refused().empty()) GTEST_SKIP() << stream.refused();
    std::vector<std::string> command = {LESSON_REPLAY};
    command.insert(command.end(), c.args.begin(), c.args.end());
    const int out = stream.open_to_append();
    ASSERT_GE(out, 0);
    const platform::testing::ChildRun r = platform::testing::finish_child(platform::testing::start_child(command, {}, out));
    close(out);
    ASSERT_FALSE(r.hung);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "lesson-replay: cannot write the standard output: " + std::string(std::strerror(ENOSPC)) +
                         platform::testing::reached_the_stream(c.room) + "\n");
    // What arrived has to be an exact beginning of the full output, with nothing lost or
    // reordered; with no room it is empty.
    EXPECT_EQ(stream.reached(), c.whole.substr(0, c.room));
  }
}

TEST(LessonReplay, MissingFontsStopWithAClearMessage) {
  const platform::testing::TempFolder dir("replay-test");
  const std::string conf = dir.file("empty-fonts.conf");
  // The only font folder named is one that is never created, so fontconfig finds no fonts, and its
  // cache stays in the temporary folder too. The stream is a temporary, so the file is flushed and
  // closed at the end of this statement, before the child reads it.
  std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << dir.file("no-fonts") << "</dir>"
                      << "<cachedir>" << dir.file("no-fonts-cache") << "</cachedir></fontconfig>\n";
  const platform::testing::ChildRun r = run_replay({"pelimar", "--png", dir.file("x.png")}, {{"FONTCONFIG_FILE", conf}});
  ASSERT_FALSE(r.hung);
  // Missing fonts give 2 and not the 1 of an output that cannot be written, and the message has to
  // name the package to install.
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("apt-get install fonts-ipafont-gothic"), std::string::npos) << r.output;
}

}  // namespace
