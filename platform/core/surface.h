// The drawing surface, fonts, pen and keyboard that every lesson draws through.
//
// One interface; its drawing calls reach whatever is behind it as DrawCall records through
// its one virtual entry, draw(), and the texts they make up, for the page's reading, through a
// second, say() (said_run.h), which only the headless page and the browser's take. Six surfaces take them: the real window (window.h), the
// browser's page (web/web_page.h), the headless page with its drawing log (headless.h), and
// three that wrap or stand for those, the fuzz runs' checked surface (fuzz/checked_surface.h),
// window_bench's driven window (bench/window_bench.cpp) and typeset_bench's surface that keeps
// nothing (bench/typeset_bench.cpp). Coordinates are logical pixels of a kLogicalWidth x
// kLogicalHeight page, origin top-left, y downwards; anything outside is clipped. What is
// drawn stays until drawn over. Colours are palette indices 0..15 (kPageColour = 15 the page).
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/draw_call.h"
#include "platform/core/said_run.h"

namespace platform {

inline constexpr int kLogicalWidth = 1366;
inline constexpr int kLogicalHeight = 720;
// The palette index of the page colour (white): a blank page, and what every wipe paints.
inline constexpr int kPageColour = 15;

// How far from the page's origin a fill's coordinates, its pen added, may lie for Cairo to
// paint it as asked at every scale the window can show the page at: Cairo holds device
// coordinates in 24.8 fixed point (below 2^23 pixels) and wraps those beyond, and no image
// is wider than 32767 pixels (a scale below 24).
inline constexpr float kPaintReach = 262144;

// Whether every number a call is drawn with (those its log line writes) is finite. A call
// with a NaN or an infinity is refused by every back-end: it is logged as asked, and paints
// and changes nothing.
bool paintable(const DrawCall& c);

// Whether a fill's corners, its pen added, lie within kPaintReach (false when not finite).
bool within_reach(const DrawCall& c);

// Whether a call is a fill all in the page colour (border and inside) within reach: where it
// paints over the page colour alone it changes no pixel, antialiased edges and all.
bool page_colour_fill(const DrawCall& c);

// Thrown out of any wait when the run must end without an error: the window was closed,
// or the headless key script is used up. It unwinds to the back-end's runner; lesson code
// never catches it.
struct Stop {
  enum class Why { WindowClosed, ScriptEnded } why;
};

class Surface {
 public:
  virtual ~Surface() = default;

  // --- drawing ---------------------------------------------------------------------
  // Each call is packed, with the pen and font state, into one DrawCall and handed to
  // draw(); while measuring, nothing is handed on.
  void clear() { submit({.op = DrawCall::Op::Clear}); }
  // A segment from (x1, y1) to (x2, y2) at the current pen width.
  void line(float x1, float y1, float x2, float y2, int colour, LineStyle style = LineStyle::Solid) {
    submit({.op = DrawCall::Op::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour, .style = style});
  }
  // The outline of the box with opposite corners (x1, y1) and (x2, y2).
  void box(float x1, float y1, float x2, float y2, int colour, LineStyle style = LineStyle::Solid) {
    submit({.op = DrawCall::Op::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour, .style = style});
  }
  // The whole box painted in `fill`, its border drawn in `border` at the pen width.
  void fill(float x1, float y1, float x2, float y2, int border, int fill) {
    submit({.op = DrawCall::Op::Fill, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = border, .fill = fill});
  }
  // The same box given by its corner and size.
  void fill_rel(float x, float y, float w, float h, int border, int fill_colour) {
    fill(x, y, x + w, y + h, border, fill_colour);
  }
  // A filled disc with its outline at the pen width: radius 0.5 at pen 5 is a 5-pixel dot.
  void disc(float x, float y, float r, int colour) {
    submit({.op = DrawCall::Op::Disc, .x1 = x, .y1 = y, .x2 = r, .colour = colour});
  }
  // An open polyline through the points in order.
  void poly(std::span<const Point> pts, int colour) {
    submit({.op = DrawCall::Op::Poly, .colour = colour, .pts = pts});
  }
  // A filled polygon outlined in `colour` at the pen width.
  void polygon(std::span<const Point> pts, int colour, int fill) {
    submit({.op = DrawCall::Op::Polygon, .colour = colour, .fill = fill, .pts = pts});
  }
  // Text (UTF-8) with the first cell's top-left at (x, y), magnified h across and v down.
  // A double-byte character's cell is size*h by size*v, a one-byte one half as wide.
  void text(float x, float y, float h, float v, int colour, std::string_view s) {
    submit({.op = DrawCall::Op::Text, .x1 = x, .y1 = y, .x2 = h, .y2 = v, .colour = colour, .text = s});
  }

  // The one entry of every back-end: a call, its pen and font state filled in. A surface
  // that wraps another hands the record on as it is.
  virtual void draw(const DrawCall& call) = 0;

  // --- the page's words (said_run.h, page_reading.h) -----------------------------------
  // Whether this surface keeps the page's words: the typesetter makes a run's reading only
  // then, so that a surface that keeps none pays nothing for them.
  virtual bool keeps_words() const { return false; }
  // The second entry: a run just drawn, its role filled in. No-op unless kept.
  virtual void say(const SaidRun&) {}
  // Hands `run` to say() with the role set (its own when the surface's is Body), unless
  // measuring or the surface keeps no words.
  void said(SaidRun run) {
    if (measuring() || !keeps_words()) return;
    if (role_ != Role::Body) run.role = role_;
    say(run);
  }
  // The ink of the calls since the last take_run_ink(), what a run's drawing covers (inked,
  // said_run.h); gathered only while the surface keeps words.
  LogicalBox take_run_ink() { return std::exchange(run_ink_, LogicalBox{}); }
  // The role of the runs drawn from now on (Role::Body: each run's own); RunRole sets it for
  // a scope.
  Role role() const { return role_; }
  void set_role(Role r) { role_ = r; }

  // --- pen and font state (last until changed) ------------------------------------
  int pen_width() const { return pen_; }
  void set_pen_width(int w) { pen_ = w < 1 ? 1 : w; }
  Face face() const { return face_; }
  // "ｺﾞｼｯｸ", "ゴシック" (and anything else) select the Gothic face; "Times New Roman" the serif.
  void set_font_name(std::string_view name);
  float font_size() const { return size_; }
  void set_font_size(float s) { size_ = s; }
  bool bold() const { return bold_; }
  void set_bold(bool b) { bold_ = b; }
  bool italic() const { return italic_; }
  void set_italic(bool i) { italic_ = i; }
  // While measuring is on, drawing calls change no pixels and are not logged; pen and font
  // state still change as usual. Nested: each begin needs its end.
  void begin_measuring() { ++measuring_; }
  void end_measuring() { --measuring_; }
  bool measuring() const { return measuring_ > 0; }

  // --- keyboard, clock, window ------------------------------------------------------
  // The next key as a one-character string, or "" when none is pending. Enter gives "\r"
  // (code 13), Backspace "\b" (code 8), Delete "\f" (code 12). When nothing is pending the
  // call may block a while (the window at most about a second, the browser's page until a
  // key comes; a key or the window's closing ends it at once) so that a polling loop never
  // spins.
  // Throws Stop when the window is closed or the key script is used up.
  virtual std::string poll_key() = 0;
  // The wall clock as "HH:MM:SS".
  virtual std::string clock() = 0;
  // The error screen's last wait: keeps the window serviced, reading no keys, until the
  // window is closed; then throws Stop. The headless back-end records the error and stops.
  virtual void halt(int error_number, int line) = 0;

 protected:
  void submit(DrawCall call) {
    if (measuring()) return;
    call.pen = pen_;
    call.face = face_;
    call.size = size_;
    call.bold = bold_;
    call.italic = italic_;
    if (keeps_words()) run_ink_ = unite(run_ink_, inked(call));
    draw(call);
  }

  int pen_ = 3;
  Face face_ = Face::Gothic;
  float size_ = 16;
  bool bold_ = false;
  bool italic_ = false;
  int measuring_ = 0;
  Role role_ = Role::Body;
  LogicalBox run_ink_;
};

// Sets the surface's role for a scope, and puts back the one it found: a menu's title drawn
// inside `RunRole heading(L.P, Role::Heading);`.
class RunRole {
 public:
  RunRole(Surface& s, Role r) : s_(s), was_(s.role()) { s_.set_role(r); }
  ~RunRole() { s_.set_role(was_); }
  RunRole(const RunRole&) = delete;
  RunRole& operator=(const RunRole&) = delete;

 private:
  Surface& s_;
  Role was_;
};

}  // namespace platform
