// lesson-replay PROGRAM [--keys TEXT] [--seed N] [--log FILE] [--png FILE]
//
// Runs a lesson program headless from a key script, writes its drawing log and a PNG of the
// page, and prints the state it stopped in. Exit code 0 (waiting or ended), 3 (error screen),
// 2 (bad arguments or missing fonts).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "platform/fonts.h"
#include "tools/programs.h"
#include "tools/replay.h"

int main(int argc, char** argv) {
  const platform::FontScope fonts;  // outlives the page: the faces go with the run
  const char* usage = "usage: lesson-replay PROGRAM [--keys TEXT] [--seed N] [--log FILE] [--png FILE]\n";
  if (argc < 2) {
    std::fputs(usage, stderr);
    return 2;
  }
  auto program = programs::find(argv[1]);
  if (!program) {
    std::fprintf(stderr, "lesson-replay: no program named '%s' (%s)\n", argv[1], programs::names().c_str());
    return 2;
  }
  std::string keys, log_path, png_path;
  int seed = -1;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) {
      std::fputs(usage, stderr);
      return 2;
    }
    std::string v = argv[++i];
    if (a == "--keys") {
      keys = replay::decode_keys(v);
    } else if (a == "--seed") {
      std::optional<int> n = replay::parse_seed(v);
      if (!n) {
        std::fputs("lesson-replay: --seed takes a whole number from 0 to 141\n", stderr);
        return 2;
      }
      seed = *n;
    } else if (a == "--log") {
      log_path = v;
    } else if (a == "--png") {
      png_path = v;
    } else {
      std::fputs(usage, stderr);
      return 2;
    }
  }
  if (!png_path.empty()) {
    if (std::string msg = platform::check_fonts(); !msg.empty()) {
      std::fprintf(stderr, "%s\n", msg.c_str());
      return 2;
    }
  }
  platform::Headless surface(keys, seed >= 0 ? replay::clock_for_seed(seed) : "12:34:56");
  replay::Outcome o = replay::run(program, surface);
  if (!log_path.empty()) {
    std::ofstream(log_path) << surface.log_text();
  }
  if (!png_path.empty() && !surface.write_png(png_path)) {
    std::fprintf(stderr, "lesson-replay: cannot write %s\n", png_path.c_str());
  }
  std::printf("%s\n", replay::describe(o).c_str());
  return o.state == replay::State::Error ? 3 : 0;
}
