// Driving a whole program headless in its tests: what a run drew of the main menu, and
// random key scripts for walks through every menu and page.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "tools/replay/replay.h"

namespace tools::testing {

struct MenuRun {
  replay::State state = replay::State::Exit;
  int menus = 0;       // times the menu frame was drawn
  int wipes = 0;       // whole-window wipes
  int band_wipes = 0;  // status-band wipes (one per sub-menu read)
  std::string last;    // the last log entry
};

inline MenuRun run_menus(const std::function<void(platform::Surface&)>& program, const std::string& keys) {
  platform::Headless P{keys};
  const replay::Outcome o = replay::run(program, P);
  MenuRun r;
  r.state = o.state;
  for (const platform::testing::LogEntry& e : platform::testing::parsed_log(P)) {
    if (e.matches("fill x1=22 y1=10 x2=1342 y2=610 border=15 fill=10")) ++r.menus;
    if (e.matches("fill x1=0 y1=0 x2=1760 y2=1800 border=15 fill=15")) ++r.wipes;
    if (e.matches("fill x1=0 y1=657 x2=992 y2=720 border=15 fill=15")) ++r.band_wipes;
  }
  r.last = P.log().empty() ? "" : P.log().back();
  return r;
}

// Random key scripts for walks through every menu and page. A mix names what each draw may
// give and its share in percent; the draws are taken in the order of `picks`.
struct KeyMix {
  enum Pick { Item, One, High, Run };
  std::vector<std::pair<int, Pick>> picks;  // a draw r (0 to 99) below the first number takes that pick
  int items = 9;                            // Item: "1" to items, then Enter
  int high = 0;                             // High: high to high + 4, then Enter
  std::string one = "1\r";                  // One: ends a drill, or stops the moving points
  int run_min = 1, run_spread = 12;         // Run: run_min to run_min + run_spread - 1 key presses
};

// `choices` random entries of the mix; what no pick takes is a stray key (digits, signs,
// Enter, Backspace, code 12, a letter, a blank).
inline std::string random_keys(unsigned seed, int choices, const KeyMix& mix) {
  std::mt19937 gen(seed);
  const std::string stray = "0123456789-./\r\b\fx ";
  std::string keys;
  for (int i = 0; i < choices; ++i) {
    const int r = static_cast<int>(gen() % 100);
    std::size_t p = 0;
    while (p < mix.picks.size() && r >= mix.picks[p].first) ++p;
    if (p == mix.picks.size()) {
      keys += stray[gen() % stray.size()];
      continue;
    }
    switch (mix.picks[p].second) {
      case KeyMix::Item: keys += std::to_string(1 + gen() % static_cast<unsigned>(mix.items)) + "\r"; break;
      case KeyMix::One: keys += mix.one; break;
      case KeyMix::High: keys += std::to_string(mix.high + static_cast<int>(gen() % 5)) + "\r"; break;
      case KeyMix::Run: keys += std::string(static_cast<std::size_t>(mix.run_min) + gen() % static_cast<unsigned>(mix.run_spread), 'k'); break;
    }
  }
  return keys;
}

// The menus' mix: mostly item numbers 1..`items` (menus, sub-menus, next steps), "1" that
// ends a drill, numbers from `high` to `high` + 4 (long sub-menus' last items, or out of
// range), and stray keys. With `key_runs`, a fifth of the draws are runs of 5 to 20 key
// presses instead, which carry the long key-stepped pages through their steps.
inline KeyMix menu_mix(int items, int high, bool key_runs = false) {
  KeyMix m;
  if (key_runs) m.picks.push_back({20, KeyMix::Run});
  m.picks.insert(m.picks.end(), {{55, KeyMix::Item}, {70, KeyMix::One}, {80, KeyMix::High}});
  m.items = items, m.high = high, m.run_min = 5, m.run_spread = 16;
  return m;
}

// The walks through the moving points: mostly choices 1..9 (menus and sub-menus), "1" alone
// (it stops the moving points), runs of 1 to 12 key presses (key waits or animation steps),
// and stray keys.
inline KeyMix moving_points_mix() {
  KeyMix m;
  m.picks = {{55, KeyMix::Item}, {65, KeyMix::One}, {75, KeyMix::Run}};
  m.items = 9, m.one = "1", m.run_min = 1, m.run_spread = 12;
  return m;
}

}  // namespace tools::testing
