// The drawing surface, fonts, pen and keyboard that every lesson draws through.
//
// One interface, two back-ends: a real window (window.h) and a headless image with a
// drawing log (headless.h). Coordinates are logical pixels of a kLogicalWidth x
// kLogicalHeight page, origin top-left, y downwards; anything outside is clipped. What is
// drawn stays until drawn over. Colours are palette indices 0..15 (kPageColour = 15 the page).
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kLogicalWidth = 1366;
inline constexpr int kLogicalHeight = 720;
// The palette index of the page colour (white): a blank page, and what every wipe paints.
inline constexpr int kPageColour = 15;

enum class Face { Gothic, Serif };
enum class LineStyle { Solid, Dash };

struct Point {
  float x = 0;
  float y = 0;
};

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
  virtual void clear() = 0;
  // A segment from (x1, y1) to (x2, y2) at the current pen width.
  virtual void line(float x1, float y1, float x2, float y2, int colour,
                    LineStyle style = LineStyle::Solid) = 0;
  // The outline of the box with opposite corners (x1, y1) and (x2, y2).
  virtual void box(float x1, float y1, float x2, float y2, int colour,
                   LineStyle style = LineStyle::Solid) = 0;
  // The whole box painted in `fill`, its border drawn in `border` at the pen width.
  virtual void fill(float x1, float y1, float x2, float y2, int border, int fill) = 0;
  // The same box given by its corner and size.
  void fill_rel(float x, float y, float w, float h, int border, int fill_colour) {
    fill(x, y, x + w, y + h, border, fill_colour);
  }
  // A filled disc with its outline at the pen width: radius 0.5 at pen 5 is a 5-pixel dot.
  virtual void disc(float x, float y, float r, int colour) = 0;
  // An open polyline through the points in order.
  virtual void poly(std::span<const Point> pts, int colour) = 0;
  // A filled polygon outlined in `colour` at the pen width.
  virtual void polygon(std::span<const Point> pts, int colour, int fill) = 0;
  // Text (UTF-8) with the first cell's top-left at (x, y), magnified h across and v down.
  // A double-byte character's cell is size*h by size*v, a one-byte one half as wide.
  virtual void text(float x, float y, float h, float v, int colour, std::string_view s) = 0;

  // --- pen and font state (last until changed) ------------------------------------
  int pen_width() const { return pen_; }
  void set_pen_width(int w) { pen_ = w < 1 ? 1 : w; }
  Face face() const { return face_; }
  // "ｺﾞｼｯｸ", "ゴシック" (and anything else) select the Gothic face; "Times New Roman" the serif.
  void set_font_name(std::string_view name);
  void set_face(Face f) { face_ = f; }
  float font_size() const { return size_; }
  void set_font_size(float s) { size_ = s; }
  bool bold() const { return bold_; }
  void set_bold(bool b) { bold_ = b; }
  bool italic() const { return italic_; }
  void set_italic(bool i) { italic_ = i; }
  // Pixel mapping and maximising are how every back-end works already; kept as calls so
  // start-up reads as it runs.
  void set_map_mode_pixels() {}
  void maximize() {}

  // While measuring is on, drawing calls change no pixels and are not logged; pen and font
  // state still change as usual. Nested: each begin needs its end.
  void begin_measuring() { ++measuring_; }
  void end_measuring() { --measuring_; }
  bool measuring() const { return measuring_ > 0; }

  // --- keyboard, clock, window ------------------------------------------------------
  // The next key as a one-character string, or "" when none is pending. Enter gives "\r"
  // (code 13), Backspace "\b" (code 8), Delete "\f" (code 12). When nothing is pending the
  // call may block a while (at most about a second; a key or the window's closing ends
  // it at once) so that a polling loop never spins.
  // Throws Stop when the window is closed or the key script is used up.
  virtual std::string poll_key() = 0;
  // The wall clock as "HH:MM:SS".
  virtual std::string clock() = 0;
  // The error screen's last wait: keeps the window serviced, reading no keys, until the
  // window is closed; then throws Stop. The headless back-end records the error and stops.
  virtual void halt(int error_number, int line) = 0;

 protected:
  int pen_ = 3;
  Face face_ = Face::Gothic;
  float size_ = 16;
  bool bold_ = false;
  bool italic_ = false;
  int measuring_ = 0;
};

}  // namespace platform
