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
// 1 x 1, are left out): a text glyph, a sign drawn as strokes ("-", "+") or a half-width
// blank (" ", room without ink).
struct Glyph {
  float x = 0, y = 0;
  int colour = 0;
  std::string s;
};

namespace detail {

// A formula glyph as the formula drawer placed it: its pen position (tx, ty) and how far the
// pen moved on, read back from the entry's magnification, size and face.
struct Placed {
  Glyph glyph;
  float tx = 0, ty = 0, advance = 0;
};

inline Placed placed_text(const platform::testing::LogEntry& e) {
  Placed p;
  p.glyph = {e.num("x"), e.num("y"), static_cast<int>(e.num("c")), e.text};
  const float h = e.num("h"), v = e.num("v"), size = e.num("size");
  const std::string& g = p.glyph.s;
  const bool serif = e.word("face") == "serif";
  float dx = 0, dy = 0;
  if (g == "." && h == 3 && v == 2) {
    dx = -3, dy = 14, p.advance = 8;
  } else if ((g == "(" || g == ")") && h == 3 && v == 4) {
    dx = g == "(" ? -4 : 6, dy = -6, p.advance = 27;
  } else if (g == "=" && size == 14) {
    dx = 4, p.advance = 32;
  } else if (size == 8 && !serif) {
    dy = v == 3 && h == 6 ? -10 : 0, p.advance = 24;  // an exponent (placed by its own rule)
  } else if (serif) {
    dx = 4, p.advance = h == 12 ? 32 : 27;
  } else if (h == 2 && v == 3 && (g == "×" || g == "÷" || g == "±")) {
    dx = -4, p.advance = 27;
  } else if (size == 11) {
    p.advance = 38;
  } else if (h == 2 && v == 3) {
    p.advance = 34;
  } else if (h == 4 && v == 2) {
    p.advance = 32;
  } else if (h == 3 && v == 2) {
    p.advance = 24;
  } else {
    p.advance = 27;
  }
  p.tx = p.glyph.x - dx;
  p.ty = p.glyph.y - dy;
  return p;
}

// A sign stroke: the across stroke of "-" or "+" (pen 5, 19 long, or 20 in a fraction); the
// upright of "+" follows it at once.
inline bool sign_stroke(const platform::testing::LogEntry& e, float& x1, float& y1, float& len) {
  if (e.kind != "line" || e.num("pen") != 5) return false;
  x1 = e.num("x1"), y1 = e.num("y1");
  len = e.num("x2") - x1;
  return e.num("y2") == y1 && (len == 19 || len == 20);
}

inline bool upright(const platform::testing::LogEntry& e) {
  return e.kind == "line" && e.num("pen") == 5 && e.num("x1") == e.num("x2");
}

}  // namespace detail

// With `since`, only those drawn after the last log entry that matches it (a wipe, say, given
// as the beginning of its line: see LogEntry::matches).
// A blank is seen where the pen moved one or more half-width cells further than the glyph
// before it took, with nothing drawn between the two.
inline std::vector<Glyph> page_glyphs(const platform::Headless& P, std::string_view since = {}) {
  std::vector<Glyph> out;
  const std::vector<platform::testing::LogEntry> log = platform::testing::parsed_log(P);
  bool have_pen = false;  // the pen after the last glyph, when nothing was drawn since
  float pen_x = 0, pen_y = 0;
  for (std::size_t i = 0; i < log.size(); ++i) {
    const platform::testing::LogEntry& e = log[i];
    if (!since.empty() && e.matches(since)) out.clear();
    detail::Placed p;
    float x1 = 0, y1 = 0, len = 0;
    if (e.kind == "text" && !(e.num("h") == 1 && e.num("v") == 1)) {
      p = detail::placed_text(e);
    } else if (detail::sign_stroke(e, x1, y1, len)) {
      const bool plus = i + 1 < log.size() && detail::upright(log[i + 1]);
      const bool fraction = len == 20;
      p.tx = x1 - (fraction ? 6 : 4);
      p.ty = y1 - (fraction ? 14 : plus ? 22 : 20);
      p.advance = fraction ? 32 : 27;
      p.glyph = {p.tx, p.ty, static_cast<int>(e.num("c")), plus ? "+" : "-"};
      if (plus) ++i;
    } else {
      if (e.kind != "key") have_pen = false;
      continue;
    }
    if (have_pen && p.ty == pen_y && p.tx > pen_x) {
      const float cells = (p.tx - pen_x) / 27;
      if (cells == static_cast<float>(static_cast<int>(cells)))
        for (int n = 0; n < static_cast<int>(cells); ++n)
          out.push_back({pen_x + 27 * static_cast<float>(n), pen_y, p.glyph.colour, " "});
    }
    out.push_back(p.glyph);
    have_pen = true;
    pen_x = p.tx + p.advance;
    pen_y = p.ty;
  }
  return out;
}

// The glyphs at the end of `g` that share the last glyph's colour, joined: the last text, as
// drawn (signs and blanks included; root signs draw no glyph; "@" draws "±").
inline std::string last_text(const std::vector<Glyph>& g, Glyph* last = nullptr) {
  if (g.empty()) return "";
  if (last) *last = g.back();
  std::string out;
  for (std::size_t i = g.size(); i-- > 0 && g[i].colour == g.back().colour;) out = g[i].s + out;
  return out;
}
inline std::string last_text(const platform::Headless& P, Glyph* last = nullptr) {
  return last_text(page_glyphs(P), last);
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
  for (const platform::testing::LogEntry& e : platform::testing::parsed_log(P)) {
    const bool status = e.kind == "text" && e.num("h") == 1 && e.num("v") == 1 && e.num("y") == 666;
    const bool head = status && e.num("x") < 48;
    const bool chosen = glyph.empty() || (e.num("x") == static_cast<float>(x) && e.text == glyph);
    n += head && !in_line && chosen;
    in_line = head;
  }
  return n;
}

// The keys that type `n` and Enter at a menu or a sub-menu. A unit's sub-menu is left by
// typed(menu.exit()) and refuses typed(menu.exit() + 1): tests take both from the unit's
// SubMenu (its program's units.h) rather than spell them again.
inline std::string typed(int n) { return std::to_string(n) + "\r"; }

}  // namespace shell::testing
