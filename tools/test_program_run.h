// Driving a whole program headless in its tests: what a run drew of the main menu, and
// random key scripts for walks through every menu and page.
#pragma once

#include <functional>
#include <random>
#include <string>

#include "platform/headless.h"
#include "tools/replay.h"

namespace replay::testing {

struct MenuRun {
  State state = State::Exit;
  int menus = 0;       // times the menu frame was drawn
  int wipes = 0;       // whole-window wipes
  int band_wipes = 0;  // status-band wipes (one per sub-menu read)
  std::string last;    // the last log entry
};

inline MenuRun run_menus(const std::function<void(platform::Surface&)>& program, const std::string& keys) {
  platform::Headless P{keys};
  const Outcome o = run(program, P);
  MenuRun r;
  r.state = o.state;
  for (const auto& l : P.log()) {
    if (l.starts_with("fill x1=22 y1=10 x2=1342 y2=610 border=15 fill=10")) ++r.menus;
    if (l.starts_with("fill x1=0 y1=0 x2=1760 y2=1800 border=15 fill=15")) ++r.wipes;
    if (l.starts_with("fill x1=0 y1=657 x2=992 y2=720 border=15 fill=15")) ++r.band_wipes;
  }
  r.last = P.log().empty() ? "" : P.log().back();
  return r;
}

// `choices` random entries: mostly item numbers 1..`items` (menus, sub-menus, next steps),
// "1" that ends a drill, numbers from `high` to `high` + 4 (long sub-menus' last items, or
// out of range), and stray keys. With `key_runs`, a fifth of the choices are runs of 5 to 20
// key presses instead, which carry the long key-stepped pages through their steps.
inline std::string random_keys(unsigned seed, int choices, int items, int high, bool key_runs = false) {
  std::mt19937 gen(seed);
  const std::string stray = "0123456789-./\r\b\fx ";
  std::string keys;
  for (int i = 0; i < choices; ++i) {
    const int r = static_cast<int>(gen() % 100);
    if (key_runs && r < 20) {
      keys += std::string(5 + gen() % 16, 'k');
    } else if (r < 55) {
      keys += std::to_string(1 + gen() % static_cast<unsigned>(items)) + "\r";
    } else if (r < 70) {
      keys += "1\r";
    } else if (r < 80) {
      keys += std::to_string(high + static_cast<int>(gen() % 5)) + "\r";
    } else {
      keys += stray[gen() % stray.size()];
    }
  }
  return keys;
}

// `choices` random entries for walks through the moving points: mostly choices 1..9 (menus
// and sub-menus), "1" alone (it stops the moving points), runs of 1 to 12 key presses (key
// waits or animation steps), and stray keys.
inline std::string moving_points_walk_keys(unsigned seed, int choices) {
  std::mt19937 gen(seed);
  const std::string stray = "0123456789-./\r\b\fx ";
  std::string keys;
  for (int i = 0; i < choices; ++i) {
    const int r = static_cast<int>(gen() % 100);
    if (r < 55) {
      keys += std::to_string(1 + gen() % 9) + "\r";
    } else if (r < 65) {
      keys += "1";
    } else if (r < 75) {
      keys += std::string(1 + gen() % 12, 'k');
    } else {
      keys += stray[gen() % stray.size()];
    }
  }
  return keys;
}

}  // namespace replay::testing
