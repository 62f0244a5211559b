#include "platform/core/painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/core/font_face.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/shown_glyphs.h"

namespace platform {

namespace {

// The glyphs' outlines as Cairo gives them unhinted, as Painter::text places them; a
// synthetic bold face grows its outlines at the size a glyph is rendered at, which the
// extents taken here follow only in part (bold_growth).
Ink text_ink(const DrawCall& c) {
  Ink ink{.box = {}, .reach = kTextReach};
  if (c.text.empty() || c.size * c.x2 == 0 || c.size * c.y2 == 0) return ink;  // Painter::text paints nothing
  cairo_font_face_t* ff = font_face(c.face, c.bold, c.italic);
  if (!ff) return kAnywhere;
  cairo_matrix_t font, device;
  cairo_matrix_init_scale(&font, c.size * c.x2 * em_width_share(c.face), c.size * c.y2);
  cairo_matrix_init_identity(&device);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_scaled_font_t* font_at = cairo_scaled_font_create(ff, &font, &device, options);
  cairo_font_options_destroy(options);
  if (cairo_scaled_font_status(font_at) != CAIRO_STATUS_SUCCESS) {
    ink = kAnywhere;
  } else {
    const double grow = bold_growth(c);
    const double baseline = c.y1 + baseline_share(c.face) * c.size * c.y2;
    for_each_shown(c.text, c.x1, c.size * c.x2, [&](const std::string& ch, double left) {
      cairo_text_extents_t e;
      cairo_scaled_font_text_extents(font_at, ch.c_str(), &e);
      if (e.width <= 0 || e.height <= 0) return;  // a glyph with no ink
      const double x = left + e.x_bearing, y = baseline + e.y_bearing;
      ink.box = unite(ink.box, {x - grow, y - grow, x + e.width + grow, y + e.height + grow});
    });
  }
  cairo_scaled_font_destroy(font_at);
  return ink;
}

}  // namespace

PageArea page_area(double scale, double dx, double dy) {
  return {static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)),
          static_cast<int>(std::lround(dx + kLogicalWidth * scale)), static_cast<int>(std::lround(dy + kLogicalHeight * scale))};
}

Painter::Painter(int width, int height, double scale, double dx, double dy, unsigned char* pixels, int stride)
    : surface_(pixels ? cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride)
                      : cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      width_(width),
      height_(height) {
  // The page colour all over, margins included, which nothing paints again.
  cairo_t* whole = cairo_create(surface_);
  set_source_colour(whole, kPageColour);
  cairo_paint(whole);
  failure_ = cairo_failure(cairo_status(whole));
  cairo_destroy(whole);
  // Drawing goes to an image of the page's pixels alone, sharing the whole image's memory: its
  // edges are the page's, and nothing can be painted past them. A clip would not hold every
  // call: Cairo paints a glyph unclipped when its extents lie within the clip, and those of a
  // synthetic bold fall short of its ink.
  const PageArea a = page_area(scale, dx, dy);
  origin_x_ = std::clamp(a.x0, 0, width);
  origin_y_ = std::clamp(a.y0, 0, height);
  const int page_w = std::clamp(a.x1, origin_x_, width) - origin_x_, page_h = std::clamp(a.y1, origin_y_, height) - origin_y_;
  unsigned char* data = cairo_image_surface_get_data(surface_);
  page_ = data ? cairo_image_surface_create_for_data(data + static_cast<std::ptrdiff_t>(origin_y_) * cairo_image_surface_get_stride(surface_) +
                                                         static_cast<std::ptrdiff_t>(origin_x_) * 4,
                                                     CAIRO_FORMAT_RGB24, page_w, page_h, cairo_image_surface_get_stride(surface_))
               : cairo_surface_reference(surface_);  // an image Cairo could not make: failure() says why
  cr_ = cairo_create(page_);
  cairo_translate(cr_, dx - origin_x_, dy - origin_y_);
  cairo_scale(cr_, scale, scale);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  // The white paint above is the page colour already: no clear() needed.
}

Painter::~Painter() {
  cairo_destroy(cr_);
  cairo_surface_destroy(page_);
  cairo_surface_destroy(surface_);
}

std::string cairo_failure(cairo_status_t status) {
  if (status == CAIRO_STATUS_NO_MEMORY) out_of_memory();
  return status == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(status);
}

std::string Painter::failure() const {
  if (!failure_.empty()) return failure_;
  if (std::string why = cairo_failure(cairo_surface_status(surface_)); !why.empty()) return why;
  if (std::string why = cairo_failure(cairo_surface_status(page_)); !why.empty()) return why;
  return cairo_failure(cairo_status(cr_));
}

void Painter::clip(int x0, int y0, int x1, int y1) {
  cairo_save(cr_);
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  cairo_identity_matrix(cr_);
  cairo_rectangle(cr_, x0 - origin_x_, y0 - origin_y_, x1 - x0, y1 - y0);
  cairo_clip(cr_);
  cairo_set_matrix(cr_, &m);
}

void Painter::unclip() { cairo_restore(cr_); }

void set_source_colour(cairo_t* cr, int index) {
  const std::uint32_t rgb = palette_rgb(index);
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void Painter::set_colour(int index) { set_source_colour(cr_, index); }

void Painter::clear() {
  set_colour(kPageColour);
  cairo_paint(cr_);
}

// Strokes run through pixel centres (kPixelCentre).
void Painter::line(float x1, float y1, float x2, float y2, int colour, int pen, LineStyle style) {
  if (x1 == x2 && y1 == y2) {
    set_colour(colour);
    cairo_rectangle(cr_, x1 + kPixelCentre - pen / 2.0, y1 + kPixelCentre - pen / 2.0, pen, pen);
    cairo_fill(cr_);
  } else {
    cairo_move_to(cr_, x1 + kPixelCentre, y1 + kPixelCentre);
    cairo_line_to(cr_, x2 + kPixelCentre, y2 + kPixelCentre);
    stroke(colour, pen, style);
  }
}

void Painter::box(float x1, float y1, float x2, float y2, int colour, int pen, LineStyle style) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  cairo_rectangle(cr_, std::min(x1, x2) + kPixelCentre, std::min(y1, y2) + kPixelCentre, std::fabs(x2 - x1),
                  std::fabs(y2 - y1));
  stroke(colour, pen, style);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

// Strokes the path built at the pen's width, dashed (kDashes) for a dashed style.
void Painter::stroke(int colour, int pen, LineStyle style) {
  set_colour(colour);
  cairo_set_line_width(cr_, pen);
  if (style == LineStyle::Dash) cairo_set_dash(cr_, kDashes, 2, 0);
  cairo_stroke(cr_);
  cairo_set_dash(cr_, nullptr, 0, 0);
}

void Painter::fill(float x1, float y1, float x2, float y2, int border, int fill, int pen) {
  const FillRects f = fill_rects(x1, y1, x2, y2, border, fill, pen);
  auto rectangle = [&](const LogicalBox& b, double inset) {
    cairo_rectangle(cr_, b.l + inset, b.t + inset, b.r - b.l - 2 * inset, b.b - b.t - 2 * inset);
  };
  set_colour(fill);
  rectangle(f.box, 0);
  cairo_fill(cr_);
  if (border != fill) {
    // Through the pixel centres of the box's outermost rows and columns.
    set_colour(border);
    cairo_set_line_width(cr_, pen);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    rectangle(f.box, kPixelCentre);
    cairo_stroke(cr_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  } else if (f.painted.l < f.box.l) {
    rectangle(f.painted, 0);
    cairo_fill(cr_);
  }
}

void Painter::disc(float x, float y, float r, int colour, int pen) {
  set_colour(colour);
  const double radius = disc_radius({.op = DrawCall::Op::Disc, .x2 = r, .pen = pen});
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + kPixelCentre, y + kPixelCentre, radius, 0, 2 * M_PI);
  cairo_fill(cr_);
}

void Painter::poly(std::span<const Point> pts, int colour, int pen, bool closed, int fill) {
  if (pts.empty()) return;
  cairo_new_path(cr_);
  for (const Point& p : pts) cairo_line_to(cr_, p.x + kPixelCentre, p.y + kPixelCentre);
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
  // A cell of no width or height shows nothing, and its font matrix, which cannot be
  // inverted, would put the context in an error state that stops all later drawing.
  if (s.empty() || size * h == 0 || size * v == 0) return;
  cairo_font_face_t* ff = font_face(face, bold, italic);
  if (!ff) {  // a text not drawn is a page not drawn
    if (failure_.empty()) failure_ = std::string("no font face for the text ") + (face == Face::Serif ? "(serif)" : "(Gothic)");
    return;
  }
  set_colour(colour);
  cairo_set_font_face(cr_, ff);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, size * h * em_width_share(face), size * v);
  cairo_set_font_matrix(cr_, &m);
  const double baseline = y + baseline_share(face) * size * v;
  for_each_shown(s, x, size * h, [&](const std::string& ch, double left) {
    cairo_move_to(cr_, left, baseline);
    cairo_show_text(cr_, ch.c_str());
  });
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

Ink ink_of(const DrawCall& c) { return c.op == DrawCall::Op::Text ? text_ink(c) : shape_ink(c); }

std::string png_bytes(cairo_surface_t* image, std::string& why) {
  std::string out;
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  why = cairo_failure(cairo_surface_status(image));  // an image that could not be made is no page
  if (why.empty()) why = cairo_failure(cairo_surface_write_to_png_stream(image, append, &out));
  if (!why.empty()) why = "the page could not be encoded: " + why;
  return why.empty() ? out : std::string();
}

}  // namespace platform
