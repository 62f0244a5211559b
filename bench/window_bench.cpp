// Pelimar in a real window, driven from a key script, measuring what a user waits for:
//
//   window_bench start [SINCE_NS]       ms from SINCE_NS (CLOCK_REALTIME, e.g. `date +%s%N`
//                                       before the launch: within the hour before window_bench
//                                       started; default: entering main) until the main menu
//                                       is on the screen
//   window_bench walk KEYS_FILE         draw + present time of every key step of the walk
//   window_bench prompt KEYS SECONDS    CPU seconds used while the prompt the keys lead to
//                                       waits for SECONDS (a whole or decimal number, 0.001
//                                       to 86400)
//   any of them followed by --png FILE  also writes the page as last shown
//
// Keys are escaped as for lesson-replay (\n is Enter); a key file may hold them on several
// lines (a line end, LF or CR LF, is no key) and is read a piece at a time, so a walk of any
// length takes little memory: its steps' count, longest and counts over 8 and 16.7 ms are
// exact, its median and 90th percentile read from a histogram to within 0.05 %. The clock is
// fixed (seed 5), so every run draws the same problems. The window is the screen's size, as
// pelimar's own.
//
// Exit codes: 0 measured; 2 bad arguments (the usage in the line), a key file that cannot be
// opened, or keys refused in KEYS or a regular key file (all before any window opens), or no
// fonts or display; 1 the run stopped on the error screen or the walk took no step, the
// picture or the figures could not be written, or an X request failed; 3 the run ended before
// its figures were measured: the keys ended the program, the window was closed or destroyed,
// the connection to the X server was lost, or the key file could not be read to its end or,
// read from a pipe, held keys refused. SIGTERM or SIGINT ends any mode at once, by the same
// signal re-raised (a shell sees 128 + N). Each failure is one line on stderr naming the bad
// value or what ended the run.
#include <SDL.h>
#include <cairo.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/key_file.h"
#include "bench/run_end.h"
#include "bench/step_times.h"
#include "platform/core/command_line.h"
#include "platform/files/files.h"
#include "platform/headless/key_script.h"
#include "platform/window/window.h"
#include "platform/testing/window_testing.h"
#include "tools/replay.h"
#include "volume1/program.h"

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
  long prompt_presents = 0;
  std::string error;
};

// The next key of the run, nullopt once there are none.
using NextKey = std::function<std::optional<std::string>()>;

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
      platform::present_now(in_);
      out_.visible_ns = realtime_ns();
      out_.visible_cpu = cpu_seconds();
      shown_ = true;
      if (mode_ == Mode::Start) done();
    }
    if (stepping_) {
      platform::present_now(in_);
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
      out_.prompt_presents = platform::present_counts(in_).presents - presents_start_;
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

  // The window's wait sleeps up to a second with nothing to do; a timer wakes it when the
  // wait is over, so that it lasts SECONDS.
  void start_waiting() {
    const bool timers = SDL_InitSubSystem(SDL_INIT_TIMER) == 0;  // without, the wait may end late
    waiting_ = true;
    wait_end_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait_s_));
    cpu_start_ = cpu_seconds();
    presents_start_ = platform::present_counts(in_).presents;
    if (timers) timer_ = SDL_AddTimer(ms_left(wait_end_), wake, this);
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
  long presents_start_ = 0;
  SDL_TimerID timer_ = 0;
};

// Writes the page as last shown; the reason it could not, empty when written.
std::string write_png(platform::Surface& window, const std::string& path) {
  platform::ShownPage page = platform::shown_page(window);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, page.width, page.height);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < page.height; ++y)
    std::memcpy(data + static_cast<std::size_t>(y) * stride, page.pixels.data() + static_cast<std::size_t>(y) * page.width,
                static_cast<std::size_t>(page.width) * 4);
  cairo_surface_mark_dirty(s);
  const std::string png = platform::png_bytes(s);
  cairo_surface_destroy(s);
  return png.empty() ? "the page could not be encoded" : platform::write_output(path, png);
}

// The refusal of a command line: one line naming what is wrong, with the usage.
int usage(const std::string& why) {
  std::fprintf(stderr,
               "window_bench: %s (usage: window_bench start [SINCE_NS] | walk KEYS_FILE | prompt KEYS SECONDS"
               " [--png FILE])\n",
               why.c_str());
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
void print_figures(Mode mode, const Results& r, long long since, double wait_s) {
  switch (mode) {
    case Mode::Start:
      std::printf("visible_ms=%.1f cpu_ms=%.1f\n", static_cast<double>(r.visible_ns - since) / 1e6, r.visible_cpu * 1000);
      break;
    case Mode::Walk: {
      const bench::StepTimes& s = r.steps;
      const unsigned long long n = s.count();
      std::printf("steps=%llu median_ms=%.2f p90_ms=%.2f max_ms=%.2f over_8ms=%llu over_16.7ms=%llu\n", n,
                  s.at_rank_ms(n / 2), s.at_rank_ms(n * 9 / 10), s.max_ms(),
                  static_cast<unsigned long long>(s.over_8ms()), static_cast<unsigned long long>(s.over_16_7ms()));
      break;
    }
    case Mode::Prompt:
      std::printf("prompt_cpu_s=%.3f over_s=%.15g presents=%ld\n", r.prompt_cpu, wait_s, r.prompt_presents);
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long long started = realtime_ns();
  long long since = started;
  platform::keep_started_descriptors();  // before the window opens any: /dev/stdout is the caller's
  platform::ignore_file_size_signal();  // the figures too may go to a file past the limit
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string png;
  if (auto it = std::find(args.begin(), args.end(), "--png"); it != args.end()) {
    if (it + 1 == args.end()) return usage("--png needs a value");
    png = *(it + 1);
    if (png.empty()) return usage("--png '' names no file");
    args.erase(it, it + 2);
  }
  if (args.empty()) return usage("no mode");
  Mode mode;
  std::string keys;
  std::unique_ptr<bench::KeyFile> key_file;
  double wait_s = 0;
  if (args[0] == "start" && args.size() <= 2) {
    mode = Mode::Start;
    if (args.size() == 2) {
      const std::optional<long long> n = parse_since(args[1]);
      if (!n) return usage("SINCE_NS " + platform::quoted(args[1]) + " is not a whole number of nanoseconds");
      if (*n > started || started - *n > kLongestSinceNs)
        return usage("SINCE_NS " + platform::quoted(args[1]) + " is not a time in the hour before window_bench started");
      since = *n;
    }
  } else if (args[0] == "walk" && args.size() == 2) {
    mode = Mode::Walk;
    // A regular file is read through once before the window opens, so that keys it refuses
    // stop the bench there (a pipe can be read only once: its keys are checked as they come).
    struct stat st {};
    std::unique_ptr<bench::KeyFile> check;
    if (stat(args[1].c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      check = std::make_unique<bench::KeyFile>(args[1]);
      while (check->next()) {
      }
    }
    key_file = std::make_unique<bench::KeyFile>(args[1]);
    for (const bench::KeyFile* f : {check.get(), key_file.get()}) {
      if (f && !f->error().empty()) {
        std::fprintf(stderr, "window_bench: cannot read the key file %s: %s\n", platform::quoted(args[1]).c_str(),
                     f->error().c_str());
        return 2;
      }
      if (f && !f->refused().empty()) {
        std::fprintf(stderr, "window_bench: the key file %s: %s\n", platform::quoted(args[1]).c_str(),
                     f->refused().c_str());
        return 2;
      }
    }
  } else if (args[0] == "prompt" && args.size() == 3) {
    mode = Mode::Prompt;
    const replay::DecodedKeys decoded = replay::decode_keys(args[1]);
    if (!decoded.refused.empty()) {
      std::fprintf(stderr, "window_bench: KEYS %s: %s\n", platform::quoted(args[1]).c_str(), decoded.refused.c_str());
      return 2;
    }
    keys = decoded.keys;
    const std::optional<double> s = parse_seconds(args[2]);
    if (!s) return usage("SECONDS " + platform::quoted(args[2]) + " is not a number of seconds from 0.001 to 86400");
    wait_s = *s;
  } else if (args[0] == "start" || args[0] == "walk" || args[0] == "prompt") {
    return usage("wrong number of arguments after " + args[0]);
  } else {
    return usage("no mode " + platform::quoted(args[0]));
  }

  bench::end_on_signals(what_is_measured(mode));  // before SDL starts, which would take them
  platform::KeyScript script(keys);
  const NextKey next_key = [&]() -> std::optional<std::string> {
    if (key_file) return key_file->next();
    if (!script.keys_left()) return std::nullopt;
    return script.next();
  };
  Results r;
  int code = 0;
  const int window_code = platform::run_window("Pelimar", [&](platform::Surface& window) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") bench::end_on_x_loss();
    Driven d(window, mode, next_key, wait_s, r);
    bool program_ended = false;
    try {
      volume1::run_pelimar(d);
      program_ended = true;
    } catch (const platform::Stop&) {
    }
    // A walk may end the program with its last key, whose step shows no page to time.
    const bool measured = d.measured() || (mode == Mode::Walk && program_ended && !next_key());
    bench::finishing();
    std::string png_failure;
    if (!png.empty()) png_failure = write_png(window, png);
    code = finish(mode, r, measured, program_ended, key_file.get(), mode == Mode::Walk ? args[1] : "", png,
                  png_failure);
    if (code == 0) {
      print_figures(mode, r, since, wait_s);
      if (std::fflush(stdout) != 0) {  // figures lost are no measurement
        std::fprintf(stderr, "window_bench: cannot write the figures: %s\n", std::strerror(errno));
        code = 1;
      }
    }
    std::fflush(stderr);
    bench::settled(code);
  });
  return window_code != 0 ? window_code : code;
}
