// Running a page in a program's tests and reading what it drew from the headless log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless.h"
#include "platform/log_query.h"
#include "shell/lesson.h"

namespace shell::testing {

// One glyph the formula drawer put on the page (status-line texts, drawn at magnification
// 1 x 1, are left out).
struct Glyph {
  float x = 0, y = 0;
  int colour = 0;
  std::string s;
};

inline float field(std::string_view entry, std::string_view key) { return platform::testing::log_value(entry, key); }

// With `since`, only those drawn after the last log entry that starts with it (a wipe, say).
inline std::vector<Glyph> page_glyphs(const platform::Headless& P, std::string_view since = {}) {
  std::vector<Glyph> out;
  for (const std::string& e : P.log()) {
    if (!since.empty() && e.starts_with(since)) out.clear();
    if (!e.starts_with("text ") || e.find(" h=1 v=1 ") != std::string::npos) continue;
    const std::size_t q = e.find(" s=\"");
    out.push_back({field(e, "x"), field(e, "y"), static_cast<int>(field(e, "c")),
                   e.substr(q + 4, e.size() - q - 5)});
  }
  return out;
}

// The glyphs at the end of the page that share the last glyph's colour, joined: the last
// text, as drawn (strokes such as "+" and "-", root signs and half-width blanks draw no
// glyph; "@" draws "±").
inline std::string last_text(const platform::Headless& P, Glyph* last = nullptr) {
  const std::vector<Glyph> g = page_glyphs(P);
  if (g.empty()) return "";
  if (last) *last = g.back();
  std::string out;
  for (std::size_t i = g.size(); i-- > 0 && g[i].colour == g.back().colour;) out = g[i].s + out;
  return out;
}

// Runs `page` on a fresh lesson over P, or on the lesson L that the test keeps to read its
// fields afterwards (seeded with `seed`). True when the page returned; false when it asked
// for a key after the script was used up.
template <class Page>
bool run_page(Page page, shell::Lesson& L, int seed = 0) {
  L.RND.seed_with(static_cast<unsigned>(seed));
  try {
    page(L);
  } catch (const platform::Stop&) {
    return false;
  }
  return true;
}
template <class Page>
bool run_page(Page page, platform::Headless& P, int seed = 0) {
  shell::Lesson L{P};
  return run_page(page, L, seed);
}

// Sub-menu lines drawn: a sub-menu line is status text on the band's line y 666 from x 16
// (x 32 after a leading half-width blank), left of where any key banner's text begins (x 48).
// Its first glyph counts; the next glyph of the same line, drawn right after it, does not.
// With `glyph`, only the lines whose first glyph is `glyph` at x `x` count: one unit's line.
inline int sub_menu_lines(const platform::Headless& P, int x = 0, std::string_view glyph = {}) {
  int n = 0;
  bool in_line = false;
  for (const std::string& e : P.log()) {
    const bool status = e.starts_with("text ") && e.find(" h=1 v=1 ") != std::string::npos &&
                        field(e, "y") == 666;
    const bool head = status && field(e, "x") < 48;
    const bool chosen = glyph.empty() || (field(e, "x") == static_cast<float>(x) &&
                                          e.ends_with("s=\"" + std::string(glyph) + "\""));
    n += head && !in_line && chosen;
    in_line = head;
  }
  return n;
}

// True when no coordinate in the log is NaN or infinite.
inline bool all_coordinates_finite(const platform::Headless& P) {
  for (const std::string& e : P.log()) {
    const std::string head = e.substr(0, e.find(" s=\""));
    if (head.find("nan") != std::string::npos || head.find("inf") != std::string::npos)
      return false;
  }
  return true;
}

}  // namespace shell::testing
