// Pelimar in a real window, driven from a key script, measuring what a user waits for:
//
//   window_bench start [SINCE_NS]       ms from SINCE_NS (CLOCK_REALTIME, e.g. `date +%s%N`
//                                       before the launch; default: entering main) until the
//                                       main menu is on the screen
//   window_bench walk KEYS_FILE         draw + present time of every key step of the walk
//   window_bench prompt KEYS SECONDS    CPU seconds used while the prompt the keys lead to
//                                       waits for SECONDS
//   any of them followed by --png FILE  also writes the page as last shown
//
// Keys are escaped as for lesson-replay (\n is Enter). The clock is fixed (seed 5), so every
// run draws the same problems. The window is the screen's size, as pelimar's own.
//
// Exit codes: 0 measured; 2 bad arguments (the usage in the line), a key file that cannot be
// read (both before any window opens), or no fonts or display; 1 the run stopped on the error
// screen or the walk took no step, the picture could not be written, or an X request failed. Each
// failure is one line on stderr naming the bad value.
#include <cairo.h>
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/key_script.h"
#include "platform/window.h"
#include "platform/window_testing.h"
#include "tools/replay.h"
#include "volume1/program.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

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

struct Results {
  long long visible_ns = 0;
  double visible_cpu = 0;
  std::vector<double> steps_ms;
  double prompt_cpu = -1;
  long prompt_presents = 0;
  std::string error;
};

// Hands the program the script's keys one by one and times what happens between them,
// drawing through the window it wraps.
class Driven final : public platform::Surface {
 public:
  Driven(platform::Surface& window, Mode mode, std::string keys, double wait_s, Results& out)
      : in_(window), mode_(mode), keys_(std::move(keys)), wait_s_(wait_s), out_(out) {}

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
      if (mode_ == Mode::Start) throw platform::Stop{platform::Stop::Why::ScriptEnded};
    }
    if (stepping_) {
      platform::present_now(in_);
      out_.steps_ms.push_back(ms_since(step_start_));
      stepping_ = false;
    }
    if (keys_.keys_left()) {
      step_start_ = Clock::now();
      stepping_ = true;
      return keys_.next();
    }
    if (mode_ != Mode::Prompt) throw platform::Stop{platform::Stop::Why::ScriptEnded};
    if (!waiting_) {
      waiting_ = true;
      wait_start_ = Clock::now();
      cpu_start_ = cpu_seconds();
      presents_start_ = platform::present_counts(in_).presents;
    }
    if (ms_since(wait_start_) >= wait_s_ * 1000) {
      out_.prompt_cpu = cpu_seconds() - cpu_start_;
      out_.prompt_presents = platform::present_counts(in_).presents - presents_start_;
      throw platform::Stop{platform::Stop::Why::ScriptEnded};
    }
    in_.poll_key();  // the real wait; no keys come
    return {};
  }

 private:
  platform::Surface& in_;
  Mode mode_;
  platform::KeyScript keys_;
  double wait_s_;
  Results& out_;
  bool shown_ = false, stepping_ = false, waiting_ = false;
  Clock::time_point step_start_, wait_start_;
  double cpu_start_ = 0;
  long presents_start_ = 0;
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

// SECONDS: a plain decimal number above 0 (no exponent, infinity or NaN).
std::optional<double> parse_seconds(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v, std::chars_format::fixed);
  if (ec != std::errc() || p != end || !std::isfinite(v) || !(v > 0)) return std::nullopt;
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  long long since = realtime_ns();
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
  double wait_s = 0;
  if (args[0] == "start" && args.size() <= 2) {
    mode = Mode::Start;
    if (args.size() == 2) {
      const std::optional<long long> n = parse_since(args[1]);
      if (!n) return usage("SINCE_NS " + platform::quoted(args[1]) + " is not a whole number of nanoseconds");
      since = *n;
    }
  } else if (args[0] == "walk" && args.size() == 2) {
    mode = Mode::Walk;
    if (const std::string why = platform::read_file(args[1], keys); !why.empty()) {
      std::fprintf(stderr, "window_bench: cannot read the key file %s: %s\n", platform::quoted(args[1]).c_str(),
                   why.c_str());
      return 2;
    }
    while (!keys.empty() && (keys.back() == '\n' || keys.back() == ' ')) keys.pop_back();
  } else if (args[0] == "prompt" && args.size() == 3) {
    mode = Mode::Prompt;
    keys = args[1];
    const std::optional<double> s = parse_seconds(args[2]);
    if (!s) return usage("SECONDS " + platform::quoted(args[2]) + " is not a number of seconds above 0");
    wait_s = *s;
  } else if (args[0] == "start" || args[0] == "walk" || args[0] == "prompt") {
    return usage("wrong number of arguments after " + args[0]);
  } else {
    return usage("no mode " + platform::quoted(args[0]));
  }
  const replay::DecodedKeys decoded = replay::decode_keys(keys);
  if (!decoded.refused.empty()) {
    const std::string source = mode == Mode::Walk ? "the key file " : "KEYS ";
    std::fprintf(stderr, "window_bench: %s%s: %s\n", source.c_str(), platform::quoted(args[1]).c_str(),
                 decoded.refused.c_str());
    return 2;
  }
  keys = decoded.keys;

  Results r;
  std::string png_failure;
  int code = platform::run_window("Pelimar", [&](platform::Surface& window) {
    Driven d(window, mode, keys, wait_s, r);
    try {
      volume1::run_pelimar(d);
    } catch (const platform::Stop&) {
    }
    if (!png.empty()) png_failure = write_png(window, png);
  });
  if (code != 0) return code;
  if (!png_failure.empty()) {
    std::fprintf(stderr, "window_bench: cannot write %s: %s\n", platform::quoted(png).c_str(), png_failure.c_str());
    return 1;
  }
  if (!r.error.empty()) {
    std::fprintf(stderr, "window_bench: stopped on the error screen: %s\n", r.error.c_str());
    return 1;
  }
  switch (mode) {
    case Mode::Start:
      std::printf("visible_ms=%.1f cpu_ms=%.1f\n", static_cast<double>(r.visible_ns - since) / 1e6, r.visible_cpu * 1000);
      break;
    case Mode::Walk: {
      std::vector<double> s = r.steps_ms;
      if (s.empty()) {
        std::fprintf(stderr, "window_bench: the walk took no step: no keys in %s\n", platform::quoted(args[1]).c_str());
        return 1;
      }
      std::sort(s.begin(), s.end());
      auto over = [&](double limit) { return std::count_if(s.begin(), s.end(), [&](double v) { return v > limit; }); };
      std::printf("steps=%zu median_ms=%.2f p90_ms=%.2f max_ms=%.2f over_8ms=%ld over_16.7ms=%ld\n", s.size(),
                  s[s.size() / 2], s[s.size() * 9 / 10], s.back(), over(8.0), over(16.7));
      break;
    }
    case Mode::Prompt:
      std::printf("prompt_cpu_s=%.3f over_s=%.0f presents=%ld\n", r.prompt_cpu, wait_s, r.prompt_presents);
      break;
  }
  return 0;
}
