// make-icon NAME DIR: writes a program's icon as DIR/NAME.svg, DIR/NAME-48.png and
// DIR/NAME-256.png. One drawing for all three: a green board with rounded corners, the
// axes and a parabola crossing the x axis at two dots, the curve in a colour picked by the
// program's name. Run by the build, it takes no --help: other arguments than NAME DIR get
// its usage line and exit 2; each other failure is one line on stderr and exit 1 (running out
// of memory: "make-icon: out of memory").
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/out_of_memory.h"
#include "platform/core/painter.h"

namespace {

struct Rgb {
  double r, g, b;
};

Rgb hex(unsigned v) { return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0}; }

void set(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// The curve's colour: the lessons' banner yellow, pale sky or light green, by name.
Rgb curve_colour(const std::string& name) {
  static constexpr unsigned kColours[] = {0xFFF59D, 0xC9ECFA, 0x9CD69A};
  unsigned sum = 0;
  for (unsigned char c : name) sum += c;
  return hex(kColours[sum % 3]);
}

// The icon on a 256-unit square.
void draw(cairo_t* cr, const std::string& name) {
  const double r = 40;  // corner radius
  cairo_new_sub_path(cr);
  cairo_arc(cr, 256 - r - 8, r + 8, r, -M_PI / 2, 0);
  cairo_arc(cr, 256 - r - 8, 256 - r - 8, r, 0, M_PI / 2);
  cairo_arc(cr, r + 8, 256 - r - 8, r, M_PI / 2, M_PI);
  cairo_arc(cr, r + 8, r + 8, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  set(cr, hex(0x1D5E4A));
  cairo_fill_preserve(cr);
  set(cr, hex(0x0F3A2C));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);

  // Axes: the x axis at y = 168, the y axis at x = 128.
  set(cr, hex(0xFFFFFF));
  cairo_set_line_width(cr, 10);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 36, 168);
  cairo_line_to(cr, 220, 168);
  cairo_move_to(cr, 128, 36);
  cairo_line_to(cr, 128, 220);
  cairo_stroke(cr);

  // The parabola through the roots (64, 168) and (192, 168), its vertex at (128, 216).
  set(cr, curve_colour(name));
  cairo_set_line_width(cr, 16);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (double x = 40; x <= 216; x += 4) {
    const double u = (x - 128) / 64;
    cairo_line_to(cr, x, 168 + 48 * (1 - u * u));
  }
  cairo_stroke(cr);

  // The two roots.
  set(cr, hex(0xC8102E));
  for (double x : {64.0, 192.0}) {
    cairo_arc(cr, x, 168, 14, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Draws the icon on `s` and finishes it; whether every step succeeded (the drawing's status,
// then the surface's). Out of memory ends the process (platform/core/out_of_memory.h).
bool drawn(cairo_surface_t* s, const std::string& name, double scale) {
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  draw(cr, name);
  const bool ok = platform::cairo_failure(cairo_status(cr)).empty();
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return ok && platform::cairo_failure(cairo_surface_status(s)).empty();
}

bool write_icon_png(const std::string& name, int size, const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  const bool ok = drawn(s, name, size / 256.0) &&
                  platform::cairo_failure(cairo_surface_write_to_png(s, path.c_str())).empty();
  cairo_surface_destroy(s);
  return ok;
}

bool write_icon_svg(const std::string& name, const std::string& path) {
  cairo_surface_t* s = cairo_svg_surface_create(path.c_str(), 256, 256);
  bool ok = drawn(s, name, 1);
  cairo_surface_finish(s);  // writes the file
  ok = ok && platform::cairo_failure(cairo_surface_status(s)).empty();
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  platform::out_of_memory_ends("make-icon");
  if (argc != 3) {
    std::fputs("usage: make-icon NAME DIR\n", stderr);
    return 2;
  }
  const std::string name = argv[1], dir = argv[2];
  const bool ok = write_icon_svg(name, dir + "/" + name + ".svg") &&
                  write_icon_png(name, 48, dir + "/" + name + "-48.png") &&
                  write_icon_png(name, 256, dir + "/" + name + "-256.png");
  if (!ok) std::fprintf(stderr, "make-icon: cannot write the icons of %s in %s\n", name.c_str(), dir.c_str());
  return ok ? 0 : 1;
}
