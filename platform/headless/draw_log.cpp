/*
 * Builds the log's text from a DrawCall or a key, keeping no state between calls. log_line chooses
 * by the call's operation which fields to write and under what labels, since operations share
 * fields: x2 is a corner, a radius or a text's `h`. Coordinates and sizes go through
 * format_number, texts and keys through log_literal, so that equal calls give equal lines.
 */
#include "platform/headless/draw_log.h"

#include <cstdio>

#include "platform/headless/shortest_float.h"

namespace platform {
namespace {

const char* style_name(LineStyle s) { return s == LineStyle::Dash ? "dash" : "solid"; }

// `s` as the log writes a text: in double quotes, a quote, a backslash and a control character
// escaped, never cut (a message quotes a value with platform::quoted instead).
std::string log_literal(std::string_view s) {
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
        // Without the cast, bytes from 0x80 up would count as below 0x20 where char is signed, and
        // UTF-8 letters would be escaped.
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

std::string points(std::span<const Point> pts) {
  std::string out;
  for (const Point& p : pts) {
    // No number's text is empty, so an empty `out` means the first point, which takes no
    // separator.
    if (!out.empty()) out += ';';
    out += format_number(p.x) + "," + format_number(p.y);
  }
  return out;
}

// Starts with a space, so it can follow the operation's name directly.
std::string corners(const DrawCall& c) {
  return " x1=" + format_number(c.x1) + " y1=" + format_number(c.y1) + " x2=" + format_number(c.x2) +
         " y2=" + format_number(c.y2);
}

}  // namespace

const char* op_name(DrawCall::Op op) {
  switch (op) {
    case DrawCall::Op::Clear: return "clear";
    case DrawCall::Op::Line: return "line";
    case DrawCall::Op::Box: return "box";
    case DrawCall::Op::Fill: return "fill";
    case DrawCall::Op::Disc: return "disc";
    case DrawCall::Op::Poly: return "poly";
    case DrawCall::Op::Polygon: return "polygon";
    case DrawCall::Op::Text: return "text";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

std::string format_number(float v) {
  // -0 equals 0 and is replaced by it, so the two never differ in the log.
  if (v == 0.0f) v = 0.0f;
  return shortest_float(v);
}

std::string log_line(const DrawCall& c) {
  const std::string pen = " pen=" + std::to_string(c.pen);
  switch (c.op) {
    case DrawCall::Op::Clear: return "clear";
    case DrawCall::Op::Line:
    case DrawCall::Op::Box:
      // Lines and boxes have the same fields and differ only in the name.
      return op_name(c.op) + corners(c) + " c=" + std::to_string(c.colour) + pen + " style=" + style_name(c.style);
    case DrawCall::Op::Fill:
      // For a fill, `colour` holds the border's colour.
      return "fill" + corners(c) + " border=" + std::to_string(c.colour) + " fill=" + std::to_string(c.fill) + pen;
    case DrawCall::Op::Disc:
      // The radius is kept in x2.
      return "disc x=" + format_number(c.x1) + " y=" + format_number(c.y1) + " r=" + format_number(c.x2) +
             " c=" + std::to_string(c.colour) + pen;
    case DrawCall::Op::Poly: return "poly c=" + std::to_string(c.colour) + pen + " pts=" + points(c.pts);
    case DrawCall::Op::Polygon:
      return "polygon c=" + std::to_string(c.colour) + " fill=" + std::to_string(c.fill) + pen + " pts=" + points(c.pts);
    case DrawCall::Op::Text:
      // x2 and y2 hold the text's `h` and `v`, not a corner.
      return "text x=" + format_number(c.x1) + " y=" + format_number(c.y1) + " h=" + format_number(c.x2) +
             " v=" + format_number(c.y2) + " c=" + std::to_string(c.colour) + " face=" +
             (c.face == Face::Serif ? "serif" : "gothic") + " size=" + format_number(c.size) +
             " bold=" + (c.bold ? "1" : "0") + " italic=" + (c.italic ? "1" : "0") + " s=" + log_literal(c.text);
  }
  return {};
}

std::string key_line(std::string_view key) { return "key k=" + log_literal(key); }

}  // namespace platform
