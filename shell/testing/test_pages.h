// Running a page in a program's tests and reading what it drew from the headless log.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/lesson/lesson.h"
#include "typeset/glyph_table.h"

namespace shell::testing {

// One glyph the formula drawer put on the page: a text glyph, a sign drawn as strokes ("-",
// "+") or a half-width blank (" ", room without ink). Text no rule of the glyph table draws
// (status-line text at magnification 1 x 1) is left out.
struct Glyph {
  float x = 0, y = 0;
  int colour = 0;
  std::string s;
};

namespace detail {

using platform::testing::LogEntry;

// One way the drawer may have placed a glyph: its pen (tx, ty) and how far the pen moved on.
struct Reading {
  float tx = 0, ty = 0, advance = 0;
};

// A glyph read back from the log by inverting the glyph table (typeset/glyph_table.h): every
// rule that draws what the entries show gives a reading (a high exponent and an exponent in a
// fraction look alike and differ in their pen); `entries` is how many log entries it took.
struct Placed {
  Glyph glyph;
  std::vector<Reading> readings;
  std::size_t entries = 1;
};

inline bool near(float a, float b) { return std::fabs(a - b) <= 1e-3f; }

// Every drawing state the glyph table tells apart.
inline std::vector<typeset::GlyphState> every_glyph_state() {
  std::vector<typeset::GlyphState> out;
  for (const bool tall : {false, true})
    for (const bool high : {false, true})
      for (const bool exponent : {false, true})
        for (const bool fraction : {false, true})
          out.push_back({.tall_brackets = tall, .high_exponent = high, .exponent = exponent,
                         .fraction = fraction});
  return out;
}

// Whether the drawer, in some state, draws `ch` by rule `r` (and not by one before it).
inline bool drawn_by(const typeset::GlyphRule& r, std::string_view ch) {
  static const std::vector<typeset::GlyphState> states = every_glyph_state();
  for (const typeset::GlyphState& g : states)
    if (&typeset::glyph_rule(ch, g) == &r) return true;
  return false;
}

inline bool shows_text(const typeset::GlyphRule& r, const LogEntry& e) {
  const bool serif = e.word("face") == "serif", italic = e.num("italic") == 1;
  return r.ink == typeset::Ink::Text && e.num("h") == r.h && e.num("v") == r.v && e.num("size") == r.size &&
         serif == r.italic && italic == r.italic;
}

inline bool shows_stroke(const typeset::Stroke& s, float tx, float ty, const LogEntry& e) {
  return e.kind == "line" && e.num("pen") == typeset::kStrokePen && near(e.num("x1"), tx + s.dx1) &&
         near(e.num("y1"), ty + s.dy1) && near(e.num("x2"), tx + s.dx2) && near(e.num("y2"), ty + s.dy2);
}

// The glyph whose first entry is log[i], with no readings when no rule draws it.
inline Placed placed_glyph(const std::vector<LogEntry>& log, std::size_t i) {
  const LogEntry& e = log[i];
  Placed p;
  const int colour = static_cast<int>(e.num("c"));
  for (const typeset::GlyphRule& r : typeset::glyph_rules()) {
    if (e.kind == "text" && shows_text(r, e) && drawn_by(r, e.text)) {
      p.glyph = {e.num("x"), e.num("y"), colour, e.text};
      p.readings.push_back({e.num("x") - r.dx, e.num("y") - r.dy, r.advance});
    } else if (e.kind == "line" && r.ink == typeset::Ink::Strokes && r.strokes.size() >= p.entries &&
               i + r.strokes.size() <= log.size()) {
      // The rule with the most strokes that all match: a "+" rather than the "-" it begins with.
      const float tx = e.num("x1") - r.strokes[0].dx1, ty = e.num("y1") - r.strokes[0].dy1;
      bool all = true;
      for (std::size_t k = 0; k < r.strokes.size(); ++k)
        all = all && shows_stroke(r.strokes[k], tx, ty, log[i + k]);
      if (!all) continue;
      if (r.strokes.size() > p.entries) p.readings.clear();
      p.entries = r.strokes.size();
      p.glyph = {tx, ty, colour, std::string(typeset::only_char(r.chars))};
      p.readings.push_back({tx, ty, r.advance});
    }
  }
  return p;
}

// The room a half-width blank takes.
inline float blank_cell() {
  return typeset::glyph_rule(typeset::only_char(typeset::Chars::Blank), {}).advance;
}

// Where a glyph goes on from the one before it on the same line: the reading of each that
// joins them, and the whole half-width blanks between.
struct Join {
  Reading from, to;
  int blanks = 0;
};
inline std::optional<Join> joined(const std::vector<Reading>& prev, const std::vector<Reading>& next) {
  for (const Reading& a : prev)
    for (const Reading& b : next) {
      const float cells = (b.tx - (a.tx + a.advance)) / blank_cell();
      if (near(b.ty, a.ty) && cells > -1e-3f && near(cells, std::round(cells)))
        return Join{a, b, static_cast<int>(std::round(cells))};
    }
  return std::nullopt;
}

}  // namespace detail

// The glyphs the formula drawer placed, in order, with the blanks between them. With `since`,
// only those drawn after the last log entry that matches it (a wipe, say, given as the
// beginning of its line: see LogEntry::matches).
// A blank is seen where the pen moved one or more half-width cells further than the glyph
// before it took, with nothing drawn between the two.
inline std::vector<Glyph> page_glyphs(const platform::Headless& P, std::string_view since = {}) {
  std::vector<Glyph> out;
  const std::vector<detail::LogEntry> log = platform::testing::parsed_log(P);
  std::vector<detail::Reading> pen;  // the readings of the last glyph, when nothing was drawn since
  for (std::size_t i = 0; i < log.size(); ++i) {
    const detail::LogEntry& e = log[i];
    if (!since.empty() && e.matches(since)) out.clear();
    detail::Placed p = detail::placed_glyph(log, i);
    if (p.readings.empty()) {
      if (e.kind != "key") pen.clear();
      continue;
    }
    if (const std::optional<detail::Join> j = detail::joined(pen, p.readings)) {
      const float pen_x = j->from.tx + j->from.advance;
      for (int n = 0; n < j->blanks; ++n)
        out.push_back({pen_x + static_cast<float>(n) * detail::blank_cell(), j->from.ty, p.glyph.colour, " "});
      p.readings = {j->to};
    }
    out.push_back(p.glyph);
    pen = p.readings;
    i += p.entries - 1;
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

// A line of status text (typeset/status_text.h) on the band's line y 666, as drawn: its
// glyphs, one 16-pixel cell each (a one-byte glyph drawn 4 pixels higher), and its text read
// cell by cell from the band's left edge, x 16, a cell without a glyph (a half-width blank)
// reading " ".
struct StatusLine {
  std::vector<Glyph> glyphs;
  std::string text;
};

// Every status line drawn, in order. A line is a run of status glyphs with nothing else drawn
// or read between them, each in a cell right of the one before; the next glyph that is not
// begins another line.
inline std::vector<StatusLine> status_lines(const platform::Headless& P) {
  constexpr float kLeft = 16, kCell = 16;
  std::vector<StatusLine> out;
  bool in_line = false;
  float next = kLeft;  // the x of the cell after the line's last glyph
  for (const platform::testing::LogEntry& e : platform::testing::parsed_log(P)) {
    const float x = e.num("x"), y = e.num("y");
    const bool status = e.kind == "text" && e.num("h") == 1 && e.num("v") == 1 && (y == 666 || y == 662);
    if (!status) {
      in_line = false;
      continue;
    }
    if (!in_line || x < next) {
      out.emplace_back();
      next = std::min(x, kLeft);
    }
    for (; next < x; next += kCell) out.back().text += " ";
    out.back().glyphs.push_back({x, y, static_cast<int>(e.num("c")), e.text});
    out.back().text += e.text;
    next = x + kCell;
    in_line = true;
  }
  return out;
}

// Sub-menu lines drawn: status lines that begin left of where any key banner's text begins
// (x 48); a sub-menu line begins at x 16, or x 32 after a leading half-width blank. With
// `glyph`, only the lines whose first glyph is `glyph` at x `x` count: one unit's line.
inline int sub_menu_lines(const platform::Headless& P, int x = 0, std::string_view glyph = {}) {
  int n = 0;
  for (const StatusLine& l : status_lines(P)) {
    const Glyph& first = l.glyphs.front();
    n += first.x < 48 && (glyph.empty() || (first.x == static_cast<float>(x) && first.s == glyph));
  }
  return n;
}

// The keys that type `n` and Enter at a menu or a sub-menu. A unit's sub-menu is left by
// typed(menu.exit()) and refuses typed(menu.exit() + 1): tests take both from the unit's
// SubMenu (its program's units.h) rather than spell them again.
inline std::string typed(int n) { return std::to_string(n) + "\r"; }

}  // namespace shell::testing
