// lesson-replay PROGRAM [--keys TEXT] [--seed N] [--log FILE] [--png FILE] [--reading FILE]
// lesson-replay --help
//
// Runs a lesson program headless from a key script, writes its drawing log, a PNG of the
// page and its reading (what a screen reader gets of the run, step by step: the format is in
// platform/headless/headless.h), and prints the state it stopped in. TEXT is the keys, one per character, with the
// escapes \n or \r (Enter), \b (Backspace), \f (Delete) and \\ (a backslash); any other
// escape, a lone backslash or bytes that are not UTF-8 are refused; being one argument, it
// holds at most platform::kLongestArgument bytes (the system's limit). Each option is taken
// once at most; one given again is refused, named with both values. --help prints the usage.
// Exit codes:
//   0  the program waits for a key after the script, or ended; or --help printed the usage
//   3  the program stopped on the error screen
//   2  bad arguments, two of --log, --png and --reading naming one file (by any path, or by names that differ
//      only by ASCII case, one file where a folder folds case), either naming the file
//      that standard output or standard error goes to (other than as the stream's own
//      descriptor, /dev/stdout or /dev/stderr, which write to the stream itself; another
//      open of that file, as /dev/fd/3 after `3>f >f`, is refused too), or a PNG asked for
//      and the fonts cannot be had (nothing is run or written)
//   1  the log, the picture, the state line or the usage could not be written, or memory ran
//      out; after a file written to standard output itself failed, the state line is not
//      printed, the stream's one line said
// Each failure is one line on stderr naming the bad value, and for a file the system's reason.
// The log, the picture and the reading are written as the shell's `>` writes a file (platform::write_output:
// /dev/stdout after `>>` is appended to); one named that could not be written whole, or whose
// writing a signal ended (one of platform::ending_signals, the run then ending by it), leaves
// no file, or an empty one where a file was, unless it cannot know that no other writer has
// written to it since (its line then says so). A stream it was handed keeps what reached it,
// its line counting the bytes. The run keeps only what it writes: no log without --log,
// nothing to paint without --png, no words without --reading.
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/command_line.h"
#include "platform/core/out_of_memory.h"
#include "platform/files/signal_take_back.h"
#include "platform/files/output_file.h"
#include "platform/files/same_file.h"
#include "platform/files/where_names_lead.h"
#include "platform/core/fonts.h"
#include "platform/core/stream_writes.h"
#include "tools/programs/programs.h"
#include "tools/replay/replay.h"

namespace {

constexpr const char* kUsage =
    "usage: lesson-replay PROGRAM [--keys TEXT] [--seed N] [--log FILE] [--png FILE] [--reading FILE]";

// The programs of the program table as the usage names them: "a, b or c".
std::string program_choice() {
  const auto all = programs::all();
  std::string out;
  for (std::size_t i = 0; i < all.size(); ++i)
    out += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + std::string(all[i].name);
  return out;
}

std::string help() {
  return
    "Runs a lesson program without a window from a key script and prints the state it stopped in:\n"
    "state=waiting, state=exit or state=error number=N line=L.\n"
    "  PROGRAM      " + program_choice() + "\n"
    "  --keys TEXT  the keys, one per character; \\n or \\r Enter, \\b Backspace, \\f Delete,\n"
    "               \\\\ a backslash (one argument: at most " + std::to_string(platform::kLongestArgument) + " bytes)\n"
    "  --seed N     the clock that picks the random problems, 0 to " + std::to_string(replay::kLastSeed) + "\n"
    "  --log FILE   writes the drawing log\n"
    "  --png FILE   writes the page as a PNG picture\n"
    "  --reading FILE  writes what a screen reader gets of the run, step by step (text, MathML)\n"
    "Each option at most once. Exit codes: 0 waiting or ended, 3 stopped on the error screen,\n"
    "2 bad arguments (nothing written), 1 a file or the state line not written, or memory ran out.\n";
}

int refuse(const std::string& why) {
  std::fprintf(stderr, "lesson-replay: %s\n", why.c_str());
  return 2;
}

// False, after its one line, when `bytes` could not be written as `path`.
bool write_or_say_why(const std::string& path, std::string_view bytes) {
  const std::string why = platform::write_output(path, bytes);
  if (why.empty()) return true;
  std::fprintf(stderr, "lesson-replay: cannot write %s: %s\n", platform::quoted(path).c_str(), why.c_str());
  return false;
}

// What the command line asks for.
struct Request {
  programs::Program program;
  std::string keys, log_path, png_path, reading_path;
  int seed = -1;  // none given
};

// The process before anything is opened: the started streams noted (/dev/stdout is the
// caller's), the out-of-memory line set, writes taken back when a signal ends the run, and the
// signals of a file past its limit or a reader gone made write failures.
void set_up() {
  platform::keep_started_descriptors();
  platform::out_of_memory_ends("lesson-replay");
  platform::take_back_writes_on_signals();
  platform::ignore_file_size_signal();  // the state line too may go to a file past the limit
  platform::ignore_broken_pipe_signal();
}

// Reads the program and the options into `r`; the exit code when the command line ends the
// run here (--help, or a usage refused).
std::optional<int> read_command_line(int argc, char** argv, Request& r) {
  if (argc >= 2 && std::string_view(argv[1]) == "--help")
    return platform::print_usage("lesson-replay", std::string(kUsage) + "\n" + help(),
                                 platform::counted_standard_output());
  if (argc < 2) {
    std::fprintf(stderr, "%s\n", kUsage);
    return 2;
  }
  r.program = programs::find(argv[1]);
  if (!r.program)
    return refuse("no program named " + platform::quoted(argv[1]) + " (" + programs::names() + ")");
  std::map<std::string, std::string> given;  // each option's value, to name one given again
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (option != "--keys" && option != "--seed" && option != "--log" && option != "--png" && option != "--reading")
      return refuse("unknown option " + platform::quoted(option) + " (" + kUsage + ")");
    if (i + 1 >= argc) return refuse(option + " needs a value (" + kUsage + ")");
    const std::string value = argv[++i];
    if (const auto [first, taken] = given.try_emplace(option, value); !taken)
      return refuse(option + " given twice (" + platform::quoted(first->second) + ", then " + platform::quoted(value) +
                    "): each option at most once");
    if (option == "--keys") {
      const platform::DecodedKeys decoded = platform::decode_keys(value);
      if (!decoded.refused.empty()) return refuse("--keys " + platform::quoted(value) + ": " + decoded.refused);
      r.keys = decoded.keys;
    } else if (option == "--seed") {
      const std::optional<int> n = replay::parse_seed(value);
      if (!n)
        return refuse("--seed " + platform::quoted(value) + ": not a whole number from 0 to " +
                      std::to_string(replay::kLastSeed));
      r.seed = *n;
    } else {
      if (value.empty()) return refuse(option + " '': no file named");
      (option == "--log" ? r.log_path : option == "--png" ? r.png_path : r.reading_path) = value;
    }
  }
  return std::nullopt;
}

// What no single option shows: the two files one, a file one of the standard streams goes to,
// a picture without its fonts. The exit code (2) when the run cannot go on.
std::optional<int> check_across_options(const Request& r) {
  const std::pair<const char*, std::string> files[] = {
      {"--log", r.log_path}, {"--png", r.png_path}, {"--reading", r.reading_path}};
  for (std::size_t i = 0; i < std::size(files); ++i) {
    for (std::size_t j = i + 1; j < std::size(files); ++j) {
      const auto& [a, a_path] = files[i];
      const auto& [b, b_path] = files[j];
      if (!a_path.empty() && !b_path.empty() && platform::name_one_file(a_path, b_path))
        return refuse(std::string(a) + " " + platform::quoted(a_path) + " and " + b + " " + platform::quoted(b_path) +
                      " name one file: each needs its own");
    }
  }
  for (const auto& [option, path] : files) {
    if (path.empty()) continue;
    if (const std::string_view stream = platform::standard_stream_named(path); !stream.empty())
      return refuse(std::string(option) + " " + platform::quoted(path) + " is the file " + std::string(stream) +
                    " goes to: each needs its own");
  }
  if (!r.png_path.empty()) {
    if (std::string msg = platform::check_fonts(); !msg.empty()) {
      std::fprintf(stderr, "lesson-replay: %s\n", msg.c_str());
      return 2;
    }
  }
  return std::nullopt;
}

// What writing the files came to.
struct Written {
  bool all = true;             // every file asked for is written
  bool stdout_failed = false;  // one written to stdout itself failed: the stream, said once, gets no more
};

// Writes the log, the reading and the picture asked for, each failure said in its line.
Written write_files(const Request& r, platform::Headless& surface) {
  Written written;
  if (!r.log_path.empty() && !write_or_say_why(r.log_path, surface.log_text())) {
    written.all = false;
    written.stdout_failed = platform::writes_to_standard_output(r.log_path);
  }
  if (!r.reading_path.empty() && !write_or_say_why(r.reading_path, surface.reading_text())) {
    written.all = false;
    written.stdout_failed = written.stdout_failed || platform::writes_to_standard_output(r.reading_path);
  }
  if (!r.png_path.empty()) {
    std::string why;
    const std::string png = surface.png(why);
    if (!why.empty()) {
      std::fprintf(stderr, "lesson-replay: cannot write %s: %s\n", platform::quoted(r.png_path).c_str(), why.c_str());
      written.all = false;
    } else if (!write_or_say_why(r.png_path, png)) {
      written.all = false;
      written.stdout_failed = written.stdout_failed || platform::writes_to_standard_output(r.png_path);
    }
  }
  return written;
}

// Prints the state line; the exit code of the run.
int report(const replay::Outcome& o, bool files_written) {
  std::FILE* out = platform::counted_standard_output();  // its line counts what reached the stream
  std::fprintf(out, "%s\n", replay::describe(o).c_str());
  if (const std::string why = platform::write_failure(out); !why.empty()) {
    std::fprintf(stderr, "lesson-replay: cannot write the standard output: %s\n", why.c_str());
    return 1;
  }
  if (!files_written) return 1;
  return o.state == replay::State::Error ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  set_up();
  const platform::FontScope fonts;  // outlives the page: the faces go with the run
  Request request;
  if (const std::optional<int> end = read_command_line(argc, argv, request)) return *end;
  if (const std::optional<int> end = check_across_options(request)) return *end;
  platform::Headless surface(request.keys, request.seed >= 0 ? replay::clock_for_seed(request.seed) : "12:34:56",
                             {.log = !request.log_path.empty(),
                              .picture = !request.png_path.empty(),
                              .reading = !request.reading_path.empty()});
  const replay::Outcome o = replay::run(request.program, surface);
  const Written written = write_files(request, surface);
  if (written.stdout_failed) return 1;
  return report(o, written.all);
}
