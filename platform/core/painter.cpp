#include "platform/core/painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/core/call_shapes.h"
#include "platform/core/font_face.h"
#include "platform/core/out_of_memory.h"

namespace platform {

namespace {

// The glyphs' outlines as Cairo gives them unhinted, placed as the text's shape places them
// (call_shapes.h); a synthetic bold face grows its outlines at the size a glyph is rendered at,
// which the extents taken here follow only in part (bold_growth).
Ink text_ink(const DrawCall& c) {
  Ink ink{.box = {}, .reach = kTextReach};
  const CallShapes shapes = call_shapes(c);
  if (shapes.empty() || !shapes.begin()->text.shows) return ink;
  const TextShape& t = shapes.begin()->text;
  cairo_font_face_t* ff = font_face(t.face, t.bold, t.italic);
  if (!ff) return kAnywhere;
  cairo_matrix_t font, device;
  cairo_matrix_init_scale(&font, t.em_width, t.em_height);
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
    t.for_each_glyph([&](const std::string& ch, double left) {
      cairo_text_extents_t e;
      cairo_scaled_font_text_extents(font_at, ch.c_str(), &e);
      if (e.width <= 0 || e.height <= 0) return;  // a glyph with no ink
      const double x = left + e.x_bearing, y = t.baseline + e.y_bearing;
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

void Painter::paint(const Shape& s) {
  switch (s.kind) {
    case Shape::Kind::Clear:
      set_colour(s.colour);
      cairo_paint(cr_);
      break;
    case Shape::Kind::Line:
      cairo_move_to(cr_, s.from.x, s.from.y);
      cairo_line_to(cr_, s.to.x, s.to.y);
      stroke(s.colour, s.pen, s.dashed);
      break;
    case Shape::Kind::Box:
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
      cairo_rectangle(cr_, s.rect.x, s.rect.y, s.rect.w, s.rect.h);
      stroke(s.colour, s.pen, s.dashed);
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
      break;
    case Shape::Kind::Rect:
      set_colour(s.colour);
      cairo_rectangle(cr_, s.rect.x, s.rect.y, s.rect.w, s.rect.h);
      cairo_fill(cr_);
      break;
    case Shape::Kind::Disc:
      set_colour(s.colour);
      cairo_new_sub_path(cr_);
      cairo_arc(cr_, s.centre.x, s.centre.y, s.radius, 0, 2 * M_PI);
      cairo_fill(cr_);
      break;
    case Shape::Kind::Poly:
      if (s.pts.empty()) return;
      cairo_new_path(cr_);
      for (std::size_t i = 0; i < s.pts.size(); ++i) cairo_line_to(cr_, s.point(i).x, s.point(i).y);
      if (s.closed) {
        cairo_close_path(cr_);
        set_colour(s.fill);
        cairo_fill_preserve(cr_);
      }
      stroke(s.colour, s.pen, false);
      break;
    case Shape::Kind::Text: text(s.colour, s.text); break;
  }
}

// Strokes the path built at the pen's width, dashed (kDashes) when asked.
void Painter::stroke(int colour, double pen, bool dashed) {
  set_colour(colour);
  cairo_set_line_width(cr_, pen);
  if (dashed) cairo_set_dash(cr_, kDashes, 2, 0);
  cairo_stroke(cr_);
  if (dashed) cairo_set_dash(cr_, nullptr, 0, 0);
}

void Painter::text(int colour, const TextShape& t) {
  if (!t.shows) return;
  cairo_font_face_t* ff = font_face(t.face, t.bold, t.italic);
  if (!ff) {  // a text not drawn is a page not drawn
    if (failure_.empty()) failure_ = std::string("no font face for the text ") + (t.face == Face::Serif ? "(serif)" : "(Gothic)");
    return;
  }
  set_colour(colour);
  cairo_set_font_face(cr_, ff);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, t.em_width, t.em_height);
  cairo_set_font_matrix(cr_, &m);
  t.for_each_glyph([&](const std::string& ch, double left) {
    cairo_move_to(cr_, left, t.baseline);
    cairo_show_text(cr_, ch.c_str());
  });
  cairo_new_path(cr_);
}

void paint_call(Painter& p, const DrawCall& c) {
  for (const Shape& s : call_shapes(c)) p.paint(s);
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
