#include "platform/painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/fonts.h"
#include "platform/text.h"

namespace platform {

namespace {

// Whether the code point of a well-formed character is a noncharacter (U+FDD0 to U+FDEF,
// or one ending in FFFE or FFFF). Cairo refuses a string holding one, and its context then
// draws nothing more, so such a character is left blank.
bool noncharacter(char32_t cp) { return (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE; }

}  // namespace

std::uint32_t palette_rgb(int index) {
  // Chosen so that every pairing the pages use reads well: text 9 on banner fills 4 and 12,
  // items 13 and 15 on the menu frame 10, text 5 on fill 13, figure fills 11 to 14 pale.
  static constexpr std::uint32_t kPalette[16] = {
      0x000000,  // 0 body text
      0x1A3C9E,  // 1 blue
      0x1E7B32,  // 2 green
      0xC8102E,  // 3 emphasis: red
      0x1F3F8F,  // 4 banner fill: deep blue
      0x0046D5,  // 5 answers and echo: bright blue
      0x8A5A00,  // 6 brown
      0x3E9E92,  // 7 notes, and a figure fill under black text: teal
      0x7F7F7F,  // 8 grey
      0xFFF59D,  // 9 banner text: pale yellow
      0x1D5E4A,  // 10 menu frame: deep green
      0xFFF3C4,  // 11 figure fill: cream
      0x8E1B5C,  // 12 banner fill: deep magenta
      0xC9ECFA,  // 13 pale sky (menu items, borders, fills)
      0x9CD69A,  // 14 figure fill and graph-paper lines: light green
      0xFFFFFF,  // 15 page
  };
  return kPalette[((index % 16) + 16) % 16];
}

PageArea page_area(double scale, double dx, double dy) {
  return {static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)),
          static_cast<int>(std::lround(dx + kLogicalWidth * scale)), static_cast<int>(std::lround(dy + kLogicalHeight * scale))};
}

Painter::Painter(int width, int height, double scale, double dx, double dy, unsigned char* pixels, int stride)
    : surface_(pixels ? cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride)
                      : cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_)),
      width_(width),
      height_(height) {
  cairo_set_source_rgb(cr_, 1, 1, 1);
  cairo_paint(cr_);
  // The page's clip on whole device pixels: a clip edge inside a pixel would send every
  // drawing through a coverage mask, many times slower for the large fills pages are made of.
  const PageArea page = page_area(scale, dx, dy);
  cairo_rectangle(cr_, page.x0, page.y0, page.x1 - page.x0, page.y1 - page.y0);
  cairo_clip(cr_);
  cairo_translate(cr_, dx, dy);
  cairo_scale(cr_, scale, scale);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  // The white paint above is the page colour already: no clear() needed.
}

Painter::~Painter() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Painter::clip(int x0, int y0, int x1, int y1) {
  cairo_save(cr_);
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  cairo_identity_matrix(cr_);
  cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr_);
  cairo_set_matrix(cr_, &m);
}

void Painter::unclip() { cairo_restore(cr_); }

void Painter::set_colour(int index) {
  std::uint32_t rgb = palette_rgb(index);
  cairo_set_source_rgb(cr_, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void Painter::clear() {
  set_colour(kPageColour);
  cairo_paint(cr_);
}

// Pixel (x, y) covers the square from (x, y) to (x + 1, y + 1); strokes run through pixel
// centres so that a 1-pixel line covers exactly one row or column.
void Painter::line(float x1, float y1, float x2, float y2, int colour, int pen, LineStyle style) {
  if (x1 == x2 && y1 == y2) {
    set_colour(colour);
    cairo_rectangle(cr_, x1 + 0.5 - pen / 2.0, y1 + 0.5 - pen / 2.0, pen, pen);
    cairo_fill(cr_);
  } else {
    cairo_move_to(cr_, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr_, x2 + 0.5, y2 + 0.5);
    stroke(colour, pen, style);
  }
}

void Painter::box(float x1, float y1, float x2, float y2, int colour, int pen, LineStyle style) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  cairo_rectangle(cr_, std::min(x1, x2) + 0.5, std::min(y1, y2) + 0.5, std::fabs(x2 - x1), std::fabs(y2 - y1));
  stroke(colour, pen, style);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

// Strokes the path built at the pen's width, dashed 6 on 4 off for a dashed style.
void Painter::stroke(int colour, int pen, LineStyle style) {
  static constexpr double kDashes[] = {6.0, 4.0};
  set_colour(colour);
  cairo_set_line_width(cr_, pen);
  if (style == LineStyle::Dash) cairo_set_dash(cr_, kDashes, 2, 0);
  cairo_stroke(cr_);
  cairo_set_dash(cr_, nullptr, 0, 0);
}

void Painter::fill(float x1, float y1, float x2, float y2, int border, int fill, int pen) {
  double l = std::min(x1, x2), t = std::min(y1, y2);
  double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
  // The whole box, both corners included.
  set_colour(fill);
  cairo_rectangle(cr_, l, t, w + 1, h + 1);
  cairo_fill(cr_);
  if (border != fill) {
    set_colour(border);
    cairo_set_line_width(cr_, pen);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    cairo_rectangle(cr_, l + 0.5, t + 0.5, w, h);
    cairo_stroke(cr_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  } else if (pen > 1) {
    // A border in the fill colour still reaches half the pen beyond the edge; whole pixels,
    // so that a wipe leaves no antialiased trace of a border drawn there before.
    double e = std::ceil(pen / 2.0);
    cairo_rectangle(cr_, l - e, t - e, w + 1 + 2 * e, h + 1 + 2 * e);
    cairo_fill(cr_);
  }
}

void Painter::disc(float x, float y, float r, int colour, int pen) {
  set_colour(colour);
  double radius = std::fabs(r) + (pen - 1) / 2.0;
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + 0.5, y + 0.5, radius, 0, 2 * M_PI);
  cairo_fill(cr_);
}

void Painter::poly(std::span<const Point> pts, int colour, int pen, bool closed, int fill) {
  if (pts.empty()) return;
  cairo_new_path(cr_);
  for (const Point& p : pts) cairo_line_to(cr_, p.x + 0.5, p.y + 0.5);
  if (closed) {
    cairo_close_path(cr_);
    set_colour(fill);
    cairo_fill_preserve(cr_);
  }
  set_colour(colour);
  cairo_set_line_width(cr_, pen);
  cairo_stroke(cr_);
}

void Painter::text(float x, float y, float h, float v, int colour, Face face, float size, bool bold,
                   bool italic, std::string_view s) {
  cairo_font_face_t* ff = font_face(face, bold, italic);
  // A cell of no width or height shows nothing, and its font matrix, which cannot be
  // inverted, would put the context in an error state that stops all later drawing.
  if (!ff || s.empty() || size * h == 0 || size * v == 0) return;
  set_colour(colour);
  cairo_set_font_face(cr_, ff);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, size * h * em_width_share(face), size * v);
  cairo_set_font_matrix(cr_, &m);
  double baseline = y + baseline_share(face) * size * v;
  double pen_x = x;
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp;
    const std::size_t n = text::decode(s, i, cp);
    int w = text::sjis_width(s, i);
    std::string ch(s.substr(i, n));
    double cell = size * h * (w == 2 ? 1.0 : 0.5);
    bool invalid = (n == 1 && cp >= 0x80) || noncharacter(cp);
    if (!invalid && ch != " " && ch != "　") {
      cairo_move_to(cr_, pen_x, baseline);
      cairo_show_text(cr_, ch.c_str());
    }
    pen_x += cell;
    i += n;
  }
  cairo_new_path(cr_);
}

void paint_call(Painter& p, const DrawCall& c) {
  if (!paintable(c)) return;  // refused (see paintable): Cairo would paint at random or stop
  switch (c.op) {
    case DrawCall::Op::Clear: p.clear(); break;
    case DrawCall::Op::Line: p.line(c.x1, c.y1, c.x2, c.y2, c.colour, c.pen, c.style); break;
    case DrawCall::Op::Box: p.box(c.x1, c.y1, c.x2, c.y2, c.colour, c.pen, c.style); break;
    case DrawCall::Op::Fill: p.fill(c.x1, c.y1, c.x2, c.y2, c.colour, c.fill, c.pen); break;
    case DrawCall::Op::Disc: p.disc(c.x1, c.y1, c.x2, c.colour, c.pen); break;
    case DrawCall::Op::Poly: p.poly(c.pts, c.colour, c.pen, false, c.colour); break;
    case DrawCall::Op::Polygon: p.poly(c.pts, c.colour, c.pen, true, c.fill); break;
    case DrawCall::Op::Text:
      p.text(c.x1, c.y1, c.x2, c.y2, c.colour, c.face, c.size, c.bold, c.italic, c.text);
      break;
  }
}

}  // namespace platform
