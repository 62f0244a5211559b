// Pelimar in a real window, driven from a key script, measuring what a user waits for:
//
//   window_bench start [SINCE_NS]       ms from SINCE_NS (CLOCK_REALTIME, e.g. `date +%s%N`
//                                       before the launch: within the hour before window_bench
//                                       started; default: entering main) until the main menu
//                                       is on the screen
//   window_bench walk KEYS_FILE         draw + present time of every key step of the walk
//   window_bench prompt KEYS SECONDS    CPU seconds used, and rectangles sent to the screen,
//                                       while the prompt the keys lead to
//                                       waits for SECONDS (a whole or decimal number, 0.001
//                                       to 86400)
//   any of them followed by --png FILE  also writes the page as last shown (given twice, it
//                                       is refused)
//   window_bench --help                 prints the usage
//
// Keys are escaped as for lesson-replay (\n is Enter); a key file may hold them on several
// lines (a line end, LF or CR LF, is no key), may be a pipe (/dev/stdin, <(...), a named pipe,
// whose keys are waited for as they come), and is read a piece at a time, so a walk of any
// length takes little memory: its steps' count, longest and counts over 8 and 16.7 ms are
// exact, its median and 90th percentile read from a histogram to within 0.05 %. The clock is
// fixed (seed 5), so every run draws the same problems. The window is the screen's size, as
// pelimar's own.
//
// Exit codes: 0 measured, or the usage printed; 2 bad arguments (the usage in the line), a
// --png FILE that standard output or standard error goes to (other than as /dev/stdout or
// /dev/stderr) or that is the key file (by any path, or by a name that differs only by ASCII
// case), a key file that cannot be
// opened, or keys refused in KEYS or a regular key file (all before any window opens), or no
// fonts or display; 1 the run stopped on the error screen or the walk took no step, the
// picture, the figures or the usage could not be written, an X request failed, or memory ran out; 3 the
// run ended before its figures were measured: the keys ended the program, the window was
// closed or destroyed, the connection to the X server was lost, or the key file could not be
// read to its end or, read from a pipe, held keys refused. A signal that ends a process by
// default (SIGTERM, SIGINT, SIGHUP...) ends any mode at once, by the same signal re-raised (a
// shell sees 128 + N), after taking back a --png file it was writing; one its caller ignored
// stays ignored. Each failure is one line on stderr naming the bad value or what ended the run.
#include <SDL.h>
#include <cairo.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/key_file.h"
#include "bench/run_end.h"
#include "bench/step_times.h"
#include "platform/core/command_line.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/painter.h"
#include "platform/core/stream_writes.h"
#include "platform/files/ending_signals.h"
#include "platform/files/output_file.h"
#include "platform/files/same_file.h"
#include "platform/files/where_names_lead.h"
#include "platform/headless/key_script.h"
#include "platform/window/window.h"
#include "platform/testing/window_testing.h"
#include "platform/testing/second_x_client.h"
#include "tools/programs/programs.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long long realtime_ns() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

enum class Mode { Start, Walk, Prompt };

// What each mode measures, for the lines of a run that ended before it.
const char* what_is_measured(Mode mode) {
  switch (mode) {
    case Mode::Start: return "the start-up";
    case Mode::Walk: return "the walk";
    case Mode::Prompt: return "the prompt's wait";
  }
  return "";
}

struct Results {
  long long visible_ns = 0;
  double visible_cpu = 0;
  bench::StepTimes steps;
  double prompt_cpu = 0;
  long prompt_rects = -1;  // rectangles sent to the screen while the prompt waits; -1: not known
  std::string error;
};

// The next key of the run, nullopt once there are none.
using NextKey = std::function<std::optional<std::string>()>;

// Runs `f` with the ending signals blocked, so that a thread it starts (SDL's timer
// thread) never takes one: it comes to the main thread, which holds it back while it
// writes the picture and so takes the picture back before the signal ends the run, never
// while the write goes on.
template <typename F>
auto blocking_ending_signals(F f) {
  sigset_t ending, before;
  sigemptyset(&ending);
  for (const int sig : platform::ending_signals()) sigaddset(&ending, sig);
  const bool blocked = pthread_sigmask(SIG_BLOCK, &ending, &before) == 0;
  const auto result = f();
  if (blocked) pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return result;
}

// Hands the program the keys one by one and times what happens between them, drawing
// through the window it wraps. measured() tells whether it took every figure of its mode.
class Driven final : public platform::Surface {
 public:
  Driven(platform::Surface& window, Mode mode, NextKey next_key, double wait_s, Results& out)
      : in_(window), mode_(mode), next_key_(std::move(next_key)), wait_s_(wait_s), out_(out) {}
  ~Driven() override {
    if (timer_ != 0) SDL_RemoveTimer(timer_);
  }

  bool measured() const { return measured_; }

  void draw(const platform::DrawCall& call) override { in_.draw(call); }
  std::string clock() override { return "05:00:00"; }
  void halt(int number, int line) override {
    out_.error = "error " + std::to_string(number) + " at line " + std::to_string(line);
    throw platform::Stop{platform::Stop::Why::WindowClosed};
  }

  std::string poll_key() override {
    if (!shown_) {
      platform::testing::present_now(in_);
      out_.visible_ns = realtime_ns();
      out_.visible_cpu = cpu_seconds();
      shown_ = true;
      if (mode_ == Mode::Start) done();
    }
    if (stepping_) {
      platform::testing::present_now(in_);
      out_.steps.add(Clock::now() - step_start_);
      stepping_ = false;
    }
    if (!waiting_) {
      if (std::optional<std::string> key = next_key_()) {
        step_start_ = Clock::now();
        stepping_ = true;
        return *key;
      }
      if (mode_ != Mode::Prompt) done();
      start_waiting();
    }
    if (Clock::now() >= wait_end_) {
      out_.prompt_cpu = cpu_seconds() - cpu_start_;
      if (screen_) out_.prompt_rects = static_cast<long>(screen_->sent().size());
      screen_.reset();  // its connection goes before the figures: it may hold a descriptor the caller closed
      done();
    }
    in_.poll_key();  // the real wait; no keys come
    return {};
  }

 private:
  [[noreturn]] void done() {
    measured_ = true;
    throw platform::Stop{platform::Stop::Why::ScriptEnded};
  }

  // Room for a thread's stack (8 MB by default) and then some.
  static constexpr std::size_t kThreadRoom = 16 << 20;

  // The window's wait sleeps up to a second with nothing to do; a timer wakes it when the
  // wait is over, so that it lasts SECONDS.
  void start_waiting() {
    // without, the wait may end late
    const bool timers = blocking_ending_signals([] { return SDL_InitSubSystem(SDL_INIT_TIMER) == 0; });
    waiting_ = true;
    wait_end_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait_s_));
    cpu_start_ = cpu_seconds();
    // What is sent to the screen meanwhile, as the X server reports it drawn into the window.
    try {
      screen_ = std::make_unique<platform::testing::SecondXClient>();
      if (!screen_->watch(platform::testing::x_window(in_))) screen_.reset();
    } catch (const std::runtime_error&) {
      screen_.reset();
    }
    if (screen_) screen_->sent();
    if (timers) timer_ = blocking_ending_signals([this] { return SDL_AddTimer(ms_left(wait_end_), wake, this); });
    // SDL's timer runs on a thread of its own, whose stack may be more than memory has left.
    if (timer_ == 0) platform::end_if_memory_short(kThreadRoom);
  }
  static Uint32 ms_left(Clock::time_point end) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    return static_cast<Uint32>(std::max<decltype(left)>(left, 0));
  }
  // On SDL's timer thread: again until the wait is over, then an event the window ignores
  // but wakes for.
  static Uint32 wake(Uint32, void* self) {
    if (const Uint32 left = ms_left(static_cast<Driven*>(self)->wait_end_); left > 0) return left;
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
    return 0;
  }

  platform::Surface& in_;
  Mode mode_;
  NextKey next_key_;
  double wait_s_;
  Results& out_;
  bool shown_ = false, stepping_ = false, waiting_ = false, measured_ = false;
  Clock::time_point step_start_, wait_end_;
  double cpu_start_ = 0;
  std::unique_ptr<platform::testing::SecondXClient> screen_;
  SDL_TimerID timer_ = 0;
};

// Writes the page as last shown; the reason it could not, empty when written.
std::string write_png(platform::Surface& window, const std::string& path) {
  platform::testing::ShownPage page = platform::testing::shown_page(window);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, page.width, page.height);
  std::string why = platform::cairo_failure(cairo_surface_status(s));  // out of memory ends it
  if (why.empty()) {
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    cairo_surface_flush(s);
    for (int y = 0; y < page.height; ++y)
      std::memcpy(data + static_cast<std::size_t>(y) * stride,
                  page.pixels.data() + static_cast<std::size_t>(y) * page.width, static_cast<std::size_t>(page.width) * 4);
    cairo_surface_mark_dirty(s);
  } else {
    why = "no image of the page could be made: " + why;
  }
  const std::string png = why.empty() ? platform::png_bytes(s, why) : std::string();
  cairo_surface_destroy(s);
  return why.empty() ? platform::write_output(path, png) : why;
}

constexpr const char* kUsage =
    "usage: window_bench start [SINCE_NS] | walk KEYS_FILE | prompt KEYS SECONDS [--png FILE]";

// What --help prints after the usage.
std::string help() {
  return
    "Runs pelimar in a window of the screen's size, driven by keys, and prints what a user waits for:\n"
    "  start [SINCE_NS]      ms from SINCE_NS (date +%s%N, within the hour before) or from its own\n"
    "                        start until the main menu is on the screen, and the CPU ms it took\n"
    "  walk KEYS_FILE        the draw and present time of every key step of the walk in the file\n"
    "  prompt KEYS SECONDS   the CPU seconds used while the prompt the keys lead to waits SECONDS\n"
    "  --png FILE            also writes the page as last shown (once at most)\n"
    "Keys are escaped as for lesson-replay (\\n is Enter); a key file holds them on one line or\n"
    "several and may be of any length (KEYS, one argument, at most " + std::to_string(platform::kLongestArgument) +
    " bytes).\n"
    "Exit codes: 0 measured; 2 bad arguments, keys refused, no fonts or display; 1 the error\n"
    "screen, the picture or the figures not written, an X request failed, or memory ran out;\n"
    "3 the run ended before its figures were measured.\n";
}

// The refusal of a command line: one line naming what is wrong, with the usage.
int usage(const std::string& why) {
  std::fprintf(stderr, "window_bench: %s (%s)\n", why.c_str(), kUsage);
  return 2;
}

// SINCE_NS: digits only, a count of nanoseconds a long long holds.
std::optional<long long> parse_since(const std::string& text) {
  long long v = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || text[0] < '0' || text[0] > '9' || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

// How long before window_bench started SINCE_NS may be: a launch, not any moment.
constexpr long long kLongestSinceNs = 3600LL * 1000000000LL;

// SECONDS: a plain decimal number (no exponent, infinity or NaN), from a millisecond, which
// the wait can be timed to, to a day.
constexpr double kShortestWaitS = 0.001, kLongestWaitS = 86400;
std::optional<double> parse_seconds(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v, std::chars_format::fixed);
  if (ec != std::errc() || p != end || !(v >= kShortestWaitS && v <= kLongestWaitS)) return std::nullopt;
  return v;
}

// Whether the run measured every figure of its mode; if not, or when the picture could not be
// written, one line on stderr. Returns the exit code.
int finish(Mode mode, const Results& r, bool measured, bool program_ended, const bench::KeyFile* key_file,
           const std::string& key_path, const std::string& png, const std::string& png_failure) {
  if (!png_failure.empty()) {
    std::fprintf(stderr, "window_bench: cannot write %s: %s\n", platform::quoted(png).c_str(), png_failure.c_str());
    return 1;
  }
  if (!r.error.empty()) {
    std::fprintf(stderr, "window_bench: stopped on the error screen: %s\n", r.error.c_str());
    return 1;
  }
  if (key_file && !key_file->error().empty()) {
    std::fprintf(stderr, "window_bench: the walk was cut short: cannot read the key file %s on: %s\n",
                 platform::quoted(key_path).c_str(), key_file->error().c_str());
    return bench::kUnfinished;
  }
  if (key_file && !key_file->refused().empty()) {  // a key file that is no regular file, read once
    std::fprintf(stderr, "window_bench: the walk was cut short: the key file %s: %s\n",
                 platform::quoted(key_path).c_str(), key_file->refused().c_str());
    return bench::kUnfinished;
  }
  if (!measured) {
    // The program's exit item was chosen, or the window closed (by its user, or destroyed by
    // another client): the window ends a program quietly either way.
    std::fprintf(stderr, "window_bench: %s before %s was measured\n",
                 program_ended ? "the keys ended the program" : "the window was closed", what_is_measured(mode));
    return bench::kUnfinished;
  }
  if (mode == Mode::Walk && r.steps.count() == 0) {
    std::fprintf(stderr, "window_bench: the walk took no step: no keys in %s\n", platform::quoted(key_path).c_str());
    return 1;
  }
  return 0;
}

// The figures of a run that measured them all.
void print_figures(std::FILE* out, Mode mode, const Results& r, long long since, double wait_s) {
  switch (mode) {
    case Mode::Start:
      std::fprintf(out, "visible_ms=%.1f cpu_ms=%.1f\n", static_cast<double>(r.visible_ns - since) / 1e6,
                   r.visible_cpu * 1000);
      break;
    case Mode::Walk: {
      const bench::StepTimes& s = r.steps;
      const unsigned long long n = s.count();
      std::fprintf(out, "steps=%llu median_ms=%.2f p90_ms=%.2f max_ms=%.2f over_8ms=%llu over_16.7ms=%llu\n", n,
                  s.at_rank_ms(n / 2), s.at_rank_ms(n * 9 / 10), s.max_ms(),
                  static_cast<unsigned long long>(s.over_8ms()), static_cast<unsigned long long>(s.over_16_7ms()));
      break;
    }
    case Mode::Prompt:
      std::fprintf(out, "prompt_cpu_s=%.3f over_s=%.15g sent_rects=%s\n", r.prompt_cpu, wait_s,
                  r.prompt_rects < 0 ? "unknown" : std::to_string(r.prompt_rects).c_str());
      break;
  }
}

// What the command line asks for.
struct Request {
  Mode mode = Mode::Start;
  long long since = 0;  // Start: when the launch began
  std::string keys;     // Prompt: the keys that lead to the prompt
  double wait_s = 0;    // Prompt: how long it waits
  std::string key_path;  // Walk: the key file, read a piece at a time
  std::unique_ptr<bench::KeyFile> key_file;
  std::string png;  // empty: no picture
};

// Takes --png FILE out of `args` into `r`; the exit code of a refusal (one given twice too).
std::optional<int> take_png_option(std::vector<std::string>& args, Request& r) {
  const auto it = std::find(args.begin(), args.end(), "--png");
  if (it == args.end()) return std::nullopt;
  if (it + 1 == args.end()) return usage("--png needs a value");
  r.png = *(it + 1);
  if (r.png.empty()) return usage("--png '' names no file");
  args.erase(it, it + 2);
  if (const auto again = std::find(args.begin(), args.end(), "--png"); again != args.end())
    return usage("--png given twice (" + platform::quoted(r.png) + ", then " +
                 (again + 1 == args.end() ? std::string("no value") : platform::quoted(*(again + 1))) + ")");
  if (const std::string_view stream = platform::standard_stream_named(r.png); !stream.empty()) {
    std::fprintf(stderr, "window_bench: --png %s is the file %s goes to: each needs its own\n",
                 platform::quoted(r.png).c_str(), std::string(stream).c_str());
    return 2;
  }
  return std::nullopt;
}

// SINCE_NS, when given; the exit code of a refusal.
std::optional<int> read_since(const std::string& text, long long started, Request& r) {
  const std::optional<long long> n = parse_since(text);
  if (!n) return usage("SINCE_NS " + platform::quoted(text) + " is not a whole number of nanoseconds");
  if (*n > started || started - *n > kLongestSinceNs)
    return usage("SINCE_NS " + platform::quoted(text) + " is not a time in the hour before window_bench started");
  r.since = *n;
  return std::nullopt;
}

// Opens the walk's key file. A regular file is read through once first, so that keys it
// refuses stop the bench before the window opens (a pipe can be read only once: its keys are
// checked as they come). The exit code of a file that cannot be read or holds refused keys.
std::optional<int> open_key_file(const std::string& path, Request& r) {
  std::unique_ptr<bench::KeyFile> check;
  r.key_path = path;
  r.key_file = std::make_unique<bench::KeyFile>(path);
  if (r.key_file->regular()) {
    check = std::move(r.key_file);
    while (check->next()) {
    }
    r.key_file = std::make_unique<bench::KeyFile>(path);
  }
  for (const bench::KeyFile* f : {check.get(), r.key_file.get()}) {
    if (f && !f->error().empty()) {
      std::fprintf(stderr, "window_bench: cannot read the key file %s: %s\n", platform::quoted(path).c_str(),
                   f->error().c_str());
      return 2;
    }
    if (f && !f->refused().empty()) {
      std::fprintf(stderr, "window_bench: the key file %s: %s\n", platform::quoted(path).c_str(), f->refused().c_str());
      return 2;
    }
  }
  return std::nullopt;
}

// The prompt's KEYS and SECONDS; the exit code of a refusal.
std::optional<int> read_prompt(const std::string& keys, const std::string& seconds, Request& r) {
  const platform::DecodedKeys decoded = platform::decode_keys(keys);
  if (!decoded.refused.empty()) {
    std::fprintf(stderr, "window_bench: KEYS %s: %s\n", platform::quoted(keys).c_str(), decoded.refused.c_str());
    return 2;
  }
  r.keys = decoded.keys;
  const std::optional<double> s = parse_seconds(seconds);
  if (!s) return usage("SECONDS " + platform::quoted(seconds) + " is not a number of seconds from 0.001 to 86400");
  r.wait_s = *s;
  return std::nullopt;
}

// Reads the command line into `r`, all before any window opens; the exit code of a refusal.
std::optional<int> read_command_line(std::vector<std::string> args, long long started, Request& r) {
  r.since = started;
  if (const std::optional<int> refused = take_png_option(args, r)) return refused;
  if (args.empty()) return usage("no mode");
  if (args[0] == "start" && args.size() <= 2) {
    r.mode = Mode::Start;
    return args.size() == 2 ? read_since(args[1], started, r) : std::nullopt;
  }
  if (args[0] == "walk" && args.size() == 2) {
    r.mode = Mode::Walk;
    if (!r.png.empty() && platform::name_one_file(args[1], r.png)) {
      std::fprintf(stderr, "window_bench: the key file %s and --png %s name one file: each needs its own\n",
                   platform::quoted(args[1]).c_str(), platform::quoted(r.png).c_str());
      return 2;
    }
    return open_key_file(args[1], r);
  }
  if (args[0] == "prompt" && args.size() == 3) {
    r.mode = Mode::Prompt;
    return read_prompt(args[1], args[2], r);
  }
  if (args[0] == "start" || args[0] == "walk" || args[0] == "prompt")
    return usage("wrong number of arguments after " + args[0]);
  return usage("no mode " + platform::quoted(args[0]));
}

// The end of a run: the picture, then the figures or the one line that says why there are
// none. Returns the exit code.
int report(platform::Surface& window, const Request& q, const Results& r, bool measured, bool program_ended) {
  std::string png_failure;
  if (!q.png.empty()) png_failure = write_png(window, q.png);
  const int code = finish(q.mode, r, measured, program_ended, q.key_file.get(), q.key_path, q.png, png_failure);
  if (code != 0) return code;
  std::FILE* out = platform::counted_standard_output();  // its line counts what reached the stream
  print_figures(out, q.mode, r, q.since, q.wait_s);
  if (const std::string why = platform::write_failure(out); !why.empty()) {  // figures lost are no measurement
    std::fprintf(stderr, "window_bench: cannot write the figures: %s\n", why.c_str());
    return 1;
  }
  return 0;
}

// The program measured: pelimar, its title and start-up as the program table has them; null
// if the table has none of that name.
const programs::Entry* measured_program() {
  for (const programs::Entry& e : programs::all())
    if (std::string_view(e.name) == "pelimar") return &e;
  return nullptr;
}

// Runs pelimar in its window, driven by the request's keys, and reports. Returns the exit code.
int measure(const Request& q) {
  const programs::Entry* const measured = measured_program();
  if (!measured) {
    std::fputs("window_bench: the program table has no pelimar\n", stderr);
    return 1;
  }
  const programs::Entry& program = *measured;
  bench::end_on_signals(what_is_measured(q.mode));  // before SDL starts, which would take them
  platform::KeyScript script(q.keys);
  const NextKey next_key = [&]() -> std::optional<std::string> {
    if (q.key_file) return q.key_file->next();
    if (!script.keys_left()) return std::nullopt;
    return script.next();
  };
  Results r;
  int code = 0;
  const int window_code = platform::run_window("window_bench", program.title, [&](platform::Surface& window) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") bench::end_on_x_loss();
    Driven d(window, q.mode, next_key, q.wait_s, r);
    bool program_ended = false;
    try {
      program.run(d);
      program_ended = true;
    } catch (const platform::Stop&) {
    }
    // A walk may end the program with its last key, whose step shows no page to time.
    const bool measured = d.measured() || (q.mode == Mode::Walk && program_ended && !next_key());
    bench::finishing();
    code = report(window, q, r, measured, program_ended);
    std::fflush(stderr);
    bench::settled(code);
  });
  return window_code != 0 ? window_code : code;
}

}  // namespace

int main(int argc, char** argv) {
  const long long started = realtime_ns();
  platform::keep_started_descriptors();  // before the window opens any: /dev/stdout is the caller's
  platform::out_of_memory_ends("window_bench");
  platform::ignore_file_size_signal();  // the figures too may go to a file past the limit
  platform::ignore_broken_pipe_signal();
  if (argc >= 2 && std::string_view(argv[1]) == "--help")
    return platform::print_usage("window_bench", std::string(kUsage) + "\n" + help(),
                                 platform::counted_standard_output());
  Request request;
  if (const std::optional<int> refused = read_command_line({argv + 1, argv + argc}, started, request)) return *refused;
  return measure(request);
}
