#include "platform/core/page_reading.h"

#include <algorithm>
#include <cmath>

#include "platform/core/shown_glyphs.h"
#include "platform/core/surface.h"

namespace platform {

LogicalBox inked(const DrawCall& c) {
  if (!paintable(c)) return {};
  switch (c.op) {
    case DrawCall::Op::Text: {
      LogicalBox box;
      const double cell = c.size * std::fabs(c.x2), tall = c.size * std::fabs(c.y2);
      if (cell == 0 || tall == 0) return box;
      for_each_shown(c.text, c.x1, cell, [&](const std::string& ch, double left) {
        const double wide = text::sjis_width(ch, 0) == 2 ? cell : cell / 2;
        box = unite(box, {left + wide / 4, c.y1 + tall * 0.45, left + wide * 3 / 4, c.y1 + tall * 0.75});
      });
      return box;
    }
    case DrawCall::Op::Line:
    case DrawCall::Op::Box: {
      const double x = (c.x1 + c.x2) / 2.0, y = (c.y1 + c.y2) / 2.0;
      return {x, y, x, y};
    }
    case DrawCall::Op::Poly:
    case DrawCall::Op::Polygon: {
      LogicalBox box;
      for (const Point& p : c.pts) box = unite(box, {p.x, p.y, p.x, p.y});
      if (box.empty()) return box;
      const double x = (box.l + box.r) / 2, y = (box.t + box.b) / 2;
      return {x, y, x, y};
    }
    case DrawCall::Op::Disc: return {c.x1, c.y1, c.x1, c.y1};
    case DrawCall::Op::Clear:
    case DrawCall::Op::Fill: break;
  }
  return {};
}

namespace {

bool finite(const LogicalBox& b) {
  return std::isfinite(b.l) && std::isfinite(b.t) && std::isfinite(b.r) && std::isfinite(b.b);
}

// Whether the opaque box `f` holds `b`: on each side `b` lies within it, or `f` reaches past
// the page's edge there.
bool holds(const LogicalBox& f, const LogicalBox& b) {
  const PastEdges past = past_edges(f, kHeadlessBeyond);
  return (past.left || b.l >= f.l) && (past.top || b.t >= f.t) && (past.right || b.r <= f.r) &&
         (past.bottom || b.b <= f.b);
}

bool meets(const LogicalBox& f, const LogicalBox& b) { return b.l < f.r && f.l < b.r && b.t < f.b && f.t < b.b; }

bool same_box(const LogicalBox& a, const LogicalBox& b) {
  return a.l == b.l && a.t == b.t && a.r == b.r && a.b == b.b;
}

std::string escaped(std::string_view s) {
  std::string out;
  for (const char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A circled number, ① to ⑳ (U+2460 to U+2473), starts at byte i.
bool circled_number_at(std::string_view s, std::size_t i) {
  return i + 2 < s.size() && s[i] == '\xE2' && s[i + 1] == '\x91' && static_cast<unsigned char>(s[i + 2]) >= 0xA0 &&
         static_cast<unsigned char>(s[i + 2]) <= 0xB3;
}

// A menu run's items, each an <li> line: split before each circled number after the first
// character, blanks ("　", " ") at an item's ends left out.
void add_menu_items(std::string& out, std::string_view html) {
  std::size_t start = 0;
  const auto add = [&](std::size_t end) {
    std::string_view item = html.substr(start, end - start);
    for (bool trimmed = true; trimmed;) {
      trimmed = false;
      for (std::string_view blank : {" ", "　"}) {
        if (item.starts_with(blank)) item.remove_prefix(blank.size()), trimmed = true;
        if (item.ends_with(blank)) item.remove_suffix(blank.size()), trimmed = true;
      }
    }
    if (!item.empty()) out.append("<li>").append(item).append("</li>\n");
  };
  for (std::size_t i = 1; i < html.size(); ++i) {
    if (circled_number_at(html, i)) {
      add(i);
      start = i;
    }
  }
  add(html.size());
}

// Sorts runs by an edge of their lines, keeping the order of those at one (a page holds a few
// dozen: one pass of insertions).
template <class Run>
void sort_by(std::vector<const Run*>& runs, double LogicalBox::*edge) {
  for (std::size_t i = 1; i < runs.size(); ++i)
    for (std::size_t j = i; j > 0 && runs[j]->line.*edge < runs[j - 1]->line.*edge; --j) std::swap(runs[j], runs[j - 1]);
}


// Where a page's text stands in two columns, the left column is read before the right: a cut
// x that no body text's line crosses, in a block of lines of which three at least hold body text
// on both sides of it, and two at least one that starts at it (a column's lines start where the
// one before did). A line that crosses it, or holds what is no body text but a figure's label (a
// title, a menu, the status band), ends such a block. Of the cuts at the left edges of the body
// texts, the leftmost that makes a block is taken (a column's numbers stand left of its lines).
template <class Run>
std::vector<std::vector<const Run*>> in_columns(const std::vector<std::vector<const Run*>>& lines) {
  using Line = std::vector<const Run*>;
  const auto body = [](const Run* r) { return r->role == Role::Body; };
  // Each line's part in a cut at x: -1 it ends a block; else 1 for text on both sides, and 2
  // more for a text that starts at x.
  const auto part = [&](const Line& line, double x) {
    bool left = false, right = false, at = false;
    for (const Run* r : line) {
      if (r->role == Role::FigureLabel) continue;
      if (!body(r) || (r->line.l < x && x < r->line.r)) return -1;
      left = left || r->line.l < x;
      right = right || r->line.l >= x;
      at = at || r->line.l == x;
    }
    return (left && right ? 1 : 0) + (at ? 2 : 0);
  };
  // The blocks of a cut (first line, end) with two lines on both sides at least; their count of such lines.
  const auto blocks_at = [&](double x, std::vector<std::pair<std::size_t, std::size_t>>* blocks) {
    int score = 0;
    for (std::size_t i = 0; i < lines.size();) {
      if (part(lines[i], x) < 0) {
        ++i;
        continue;
      }
      std::size_t j = i;
      int both = 0, starting = 0;
      for (; j < lines.size(); ++j) {
        const int p = part(lines[j], x);
        if (p < 0) break;
        both += p & 1;
        starting += p >= 2;
      }
      if (both >= 3 && starting >= 2) {
        score += both;
        if (blocks) blocks->push_back({i, j});
      }
      i = j;
    }
    return score;
  };
  double cut = 0;
  int best = 0;
  for (const Line& line : lines) {
    for (const Run* r : line) {
      if (!body(r) || r->line.l <= 0) continue;
      const int score = blocks_at(r->line.l, nullptr);
      if (score > 0 && (best == 0 || r->line.l < cut)) {
        best = score;
        cut = r->line.l;
      }
    }
  }
  if (best == 0) return lines;
  std::vector<std::pair<std::size_t, std::size_t>> blocks;
  blocks_at(cut, &blocks);
  std::vector<Line> out;
  std::size_t next = 0;
  for (const auto& [first, end] : blocks) {
    out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(next),
               lines.begin() + static_cast<std::ptrdiff_t>(first));
    for (const bool left : {true, false}) {
      for (std::size_t i = first; i < end; ++i) {
        Line side;
        for (const Run* r : lines[i])
          if ((r->line.l < cut) == left) side.push_back(r);
        if (!side.empty()) out.push_back(std::move(side));
      }
    }
    next = end;
  }
  out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(next), lines.end());
  return out;
}

// How far a title's line may go on from it, as its text after a blank to fill.
constexpr double kTitleGap = 120;

}  // namespace

void PageReading::drop_all() {
  if (!runs_.empty()) ++revision_;
  runs_.clear();
  fills_.clear();
}

void PageReading::take(const DrawCall& c) {
  run_ink_ = unite(run_ink_, inked(c));
  if (c.op == DrawCall::Op::Clear) {
    drop_all();
    return;
  }
  if (c.op != DrawCall::Op::Fill || !within_reach(c)) return;
  const LogicalBox f = fill_box(c);
  if (covers_page(c, kHeadlessBeyond)) {
    drop_all();
  } else {
    const auto hidden = std::remove_if(runs_.begin(), runs_.end(), [&](const Run& r) { return holds(f, r.ink); });
    if (hidden != runs_.end()) {
      runs_.erase(hidden, runs_.end());
      ++revision_;
    }
    std::erase_if(fills_, [&](const Fill& k) { return holds(f, k.box); });
  }
  if (c.fill == kPageColour && std::none_of(fills_.begin(), fills_.end(), [&](const Fill& k) { return meets(f, k.box); }))
    return;  // the page colour over the page colour
  fills_.push_back({f, c.fill});
}

void PageReading::take(const SaidRun& run) {
  if (run.html.empty() || run.ink.empty() || !finite(run.ink) || !finite(run.line)) return;
  const auto again = std::remove_if(runs_.begin(), runs_.end(),
                                    [&](const Run& r) { return same_box(r.ink, run.ink) && r.text == run.text; });
  if (again != runs_.end()) {
    runs_.erase(again, runs_.end());
    ++revision_;
  }
  int under = kPageColour;
  for (auto k = fills_.rbegin(); k != fills_.rend(); ++k) {
    if (holds(k->box, run.ink)) {
      under = k->colour;
      break;
    }
  }
  if (run.colour == under) return;  // unseen
  runs_.push_back({run.ink, run.line, run.colour, run.role, std::string(run.text), std::string(run.html), ++drawn_});
  ++revision_;
}

void PageReading::next_step() {
  step_start_ = drawn_;
  shown_ = runs_;
}

std::vector<std::string> PageReading::said() const {
  std::vector<const Run*> fresh;
  for (const Run& r : runs_) {
    if (r.drawn <= step_start_) continue;
    if (std::any_of(shown_.begin(), shown_.end(),
                    [&](const Run& s) { return same_box(s.ink, r.ink) && s.text == r.text && s.colour == r.colour; }))
      continue;
    fresh.push_back(&r);
  }
  // (runs_ is in the order drawn.)
  std::vector<std::string> out;
  for (const bool headings : {true, false})
    for (const Run* r : fresh)
      if ((r->role == Role::Heading) == headings) out.push_back(r->html);
  return out;
}

std::string PageReading::page_html() const {
  // The runs by their lines' tops, then grouped into lines, each line from the left.
  std::vector<const Run*> order;
  for (const Run& r : runs_) order.push_back(&r);
  sort_by(order, &LogicalBox::t);
  std::vector<std::vector<const Run*>> lines;
  for (const Run* r : order) {
    if (!lines.empty()) {
      const LogicalBox& first = lines.back().front()->line;
      const double overlap = std::min(first.b, r->line.b) - std::max(first.t, r->line.t);
      if (overlap > (r->line.b - r->line.t) / 2) {
        lines.back().push_back(r);
        continue;
      }
    }
    lines.push_back({r});
  }
  for (auto& line : lines) sort_by(line, &LogicalBox::l);
  lines = in_columns(lines);

  // Each line's runs of one role, in turn: a block; the body that goes on from a title (across
  // kTitleGap at most: a blank to fill) is the title's.
  struct Block {
    Role role;
    const Run* const* first;
    const Run* const* end;
  };
  std::vector<Block> blocks;
  for (const auto& line : lines) {
    double title_end = -1e30;
    for (const Run* const& r : line) {
      const bool goes_on = r->role == Role::Body && r->line.l - title_end <= kTitleGap;
      const Role role = goes_on ? Role::Heading : r->role;
      if (role == Role::Heading) title_end = r->line.r;
      if (!blocks.empty() && blocks.back().role == role && blocks.back().end == &r) {
        ++blocks.back().end;
      } else {
        blocks.push_back({role, &r, &r + 1});
      }
    }
  }
  const auto add = [](std::string& out, const Block& b, std::string Run::*field, std::string_view between) {
    for (const Run* const* r = b.first; r != b.end; ++r) {
      if (r != b.first) out.append(between);
      out.append((*r)->*field);
    }
  };

  std::size_t last_label = blocks.size();
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i].role == Role::FigureLabel) last_label = i;

  std::string out = "<div lang=\"ja\">\n";
  bool in_list = false;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const Block& b = blocks[i];
    if (in_list && b.role != Role::MenuItem) {
      out.append("</ul>\n");
      in_list = false;
    }
    switch (b.role) {
      case Role::Heading:
        out.append("<h2>");
        add(out, b, &Run::html, " ");
        out.append("</h2>\n");
        break;
      case Role::Body:
      case Role::Status:
        out.append("<p>");
        add(out, b, &Run::html, " ");
        out.append("</p>\n");
        break;
      case Role::MenuItem:
        if (!in_list) out.append("<ul>\n");
        in_list = true;
        for (const Run* const* r = b.first; r != b.end; ++r) add_menu_items(out, (*r)->html);
        break;
      case Role::FigureLabel: {
        if (i != last_label) break;
        std::string name;
        for (const Block& other : blocks) {
          if (other.role != Role::FigureLabel) continue;
          if (!name.empty()) name.push_back(' ');
          add(name, other, &Run::text, " ");
        }
        out.append("<figure aria-label=\"").append(escaped(name)).append("\">\n");
        for (const Block& other : blocks) {
          if (other.role != Role::FigureLabel) continue;
          out.append("<p>");
          add(out, other, &Run::html, " ");
          out.append("</p>\n");
        }
        out.append("</figure>\n");
        break;
      }
    }
  }
  if (in_list) out += "</ul>\n";
  out += "</div>\n";
  return out;
}

}  // namespace platform
