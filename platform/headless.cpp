/*
 * Handles a drawing call in two ways: a text line goes into the log at once, and a DrawCall with
 * the same values joins a queue that painted() later draws on a Cairo image. The pen and font
 * settings a call uses are copied into both, so changing them afterwards alters nothing already
 * drawn. While measuring, the drawing methods return before doing either. Keys come from a script
 * held in memory, and poll_key and halt end a run by throwing Stop.
 */
#include "platform/headless.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/painter.h"

namespace platform {
namespace {

const char* style_name(LineStyle s) { return s == LineStyle::Dash ? "dash" : "solid"; }

std::string quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        // The cast matters where char is signed: the bytes of a UTF-8 character, 0x80 and up,
        // would be negative there and be escaped as control characters. With it they pass through
        // unchanged, while 0x1B becomes \x1B.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Two points (1, 2) and (3.5, 4) give "1,2;3.5,4", and no points give an empty string.
std::string points(std::span<const Point> pts) {
  std::string out;
  for (const Point& p : pts) {
    if (!out.empty()) out += ';';
    out += format_number(p.x) + "," + format_number(p.y);
  }
  return out;
}

}  // namespace

std::string format_number(float v) {
  // Negative zero compares equal to zero, so this turns it into plain zero; to_chars would
  // otherwise write "-0".
  if (v == 0.0f) v = 0.0f;
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "nan";
  return std::string(buf, end);
}

Headless::Headless(std::string keys, std::string clock) : keys_(std::move(keys)), clock_(std::move(clock)) {}

// Defined here, where Painter is a complete type: the header only declares it, and the unique_ptr
// needs the whole type to delete it.
Headless::~Headless() = default;

void Headless::add(std::string line) { log_.push_back(std::move(line)); }

// The queue grows with each call until painted() empties it.
void Headless::record(DrawCall call) { unpainted_.push_back(std::move(call)); }

void Headless::clear() {
  if (measuring()) return;
  add("clear");
  record({.op = DrawCall::Op::Clear});
}

void Headless::line(float x1, float y1, float x2, float y2, int colour, LineStyle style) {
  if (measuring()) return;
  add("line x1=" + format_number(x1) + " y1=" + format_number(y1) + " x2=" + format_number(x2) +
      " y2=" + format_number(y2) + " c=" + std::to_string(colour) + " pen=" + std::to_string(pen_) +
      " style=" + style_name(style));
  record({.op = DrawCall::Op::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour, .pen = pen_,
          .style = style});
}

void Headless::box(float x1, float y1, float x2, float y2, int colour, LineStyle style) {
  if (measuring()) return;
  add("box x1=" + format_number(x1) + " y1=" + format_number(y1) + " x2=" + format_number(x2) +
      " y2=" + format_number(y2) + " c=" + std::to_string(colour) + " pen=" + std::to_string(pen_) +
      " style=" + style_name(style));
  record({.op = DrawCall::Op::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour, .pen = pen_,
          .style = style});
}

void Headless::fill(float x1, float y1, float x2, float y2, int border, int fill) {
  if (measuring()) return;
  add("fill x1=" + format_number(x1) + " y1=" + format_number(y1) + " x2=" + format_number(x2) +
      " y2=" + format_number(y2) + " border=" + std::to_string(border) + " fill=" + std::to_string(fill) +
      " pen=" + std::to_string(pen_));
  // The border's colour travels in `colour`, the inside's in `fill`.
  record({.op = DrawCall::Op::Fill, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = border, .fill = fill,
          .pen = pen_});
}

void Headless::disc(float x, float y, float r, int colour) {
  if (measuring()) return;
  add("disc x=" + format_number(x) + " y=" + format_number(y) + " r=" + format_number(r) +
      " c=" + std::to_string(colour) + " pen=" + std::to_string(pen_));
  // A disc has no second corner: its centre is in x1 and y1, its radius in x2.
  record({.op = DrawCall::Op::Disc, .x1 = x, .y1 = y, .x2 = r, .colour = colour, .pen = pen_});
}

void Headless::poly(std::span<const Point> pts, int colour) {
  if (measuring()) return;
  add("poly c=" + std::to_string(colour) + " pen=" + std::to_string(pen_) + " pts=" + points(pts));
  // The points are copied, as painting may come long after the caller's span is gone.
  record({.op = DrawCall::Op::Poly, .colour = colour, .pen = pen_, .pts = {pts.begin(), pts.end()}});
}

void Headless::polygon(std::span<const Point> pts, int colour, int fill) {
  if (measuring()) return;
  add("polygon c=" + std::to_string(colour) + " fill=" + std::to_string(fill) + " pen=" + std::to_string(pen_) +
      " pts=" + points(pts));
  record({.op = DrawCall::Op::Polygon, .colour = colour, .fill = fill, .pen = pen_, .pts = {pts.begin(), pts.end()}});
}

void Headless::text(float x, float y, float h, float v, int colour, std::string_view s) {
  if (measuring()) return;
  add("text x=" + format_number(x) + " y=" + format_number(y) + " h=" + format_number(h) +
      " v=" + format_number(v) + " c=" + std::to_string(colour) + " face=" +
      (face_ == Face::Serif ? "serif" : "gothic") + " size=" + format_number(size_) +
      " bold=" + (bold_ ? "1" : "0") + " italic=" + (italic_ ? "1" : "0") + " s=" + quoted(s));
  // `h` and `v` travel in x2 and y2, and the string is copied because the view may not outlive the
  // call.
  record({.op = DrawCall::Op::Text, .x1 = x, .y1 = y, .x2 = h, .y2 = v, .colour = colour, .face = face_,
          .size = size_, .bold = bold_, .italic = italic_, .text = std::string(s)});
}

std::string Headless::poll_key() {
  // Thrown before anything is taken or logged, so after push_keys a further call carries on with
  // the new keys.
  if (next_key_ >= keys_.size()) throw Stop{Stop::Why::ScriptEnded};
  std::string k(1, keys_[next_key_++]);
  // A key script is UTF-8: keep a multi-byte character whole.
  while (next_key_ < keys_.size() && (static_cast<unsigned char>(keys_[next_key_]) & 0xC0) == 0x80)
    k += keys_[next_key_++];
  add("key k=" + quoted(k));
  return k;
}

void Headless::halt(int error_number, int line) {
  // The fields are set before the throw, so that whoever catches Stop can read them.
  halted_ = true;
  error_number_ = error_number;
  error_line_ = line;
  throw Stop{Stop::Why::WindowClosed};
}

std::string Headless::log_text() const {
  std::string out;
  for (const auto& l : log_) out += l + '\n';
  return out;
}

// Const for its callers, it changes only the mutable queue and image. The image stays from one
// request to the next, so only the calls made since are painted, in order, and the queue is then
// emptied lest they be painted twice. The scale of 1.0 gives one image pixel for each logical one,
// which pixel() relies on.
Painter& Headless::painted() const {
  if (!painter_) painter_ = std::make_unique<Painter>(kLogicalWidth, kLogicalHeight, 1.0);
  for (const DrawCall& c : unpainted_) paint_call(*painter_, c);
  unpainted_.clear();
  return *painter_;
}

std::uint32_t Headless::pixel(int x, int y) const {
  cairo_surface_t* s = painted().surface();
  // Cairo requires a flush before the image's bytes are read directly.
  cairo_surface_flush(s);
  // A position outside the page answers 0, the same as a black pixel.
  if (x < 0 || y < 0 || x >= kLogicalWidth || y >= kLogicalHeight) return 0;
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  std::uint32_t v;
  // A row takes `stride` bytes, which may be more than its pixels fill, and a pixel 4: pixel (2,
  // 1) starts at byte stride + 8. The mask then drops the top byte, so 0xFF102030 gives 0x102030.
  std::memcpy(&v, data + y * stride + x * 4, 4);
  return v & 0xFFFFFF;
}

bool Headless::write_png(const std::string& path) const {
  cairo_surface_t* s = painted().surface();
  cairo_surface_flush(s);
  return cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
