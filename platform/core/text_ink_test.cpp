// Where a text call may leave ink (ink_of, painter.h) holds every pixel it paints, for every
// glyph the faces hold, in every style the pages draw with, at scales from the smallest the
// window shows to a 4K screen's, each glyph painted by the painter as a call of its own.
#include <cairo-ft.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/font_face.h"
#include "platform/core/call_geometry.h"
#include "platform/core/painter.h"
#include "platform/core/text.h"

namespace {

using platform::DrawCall;
using platform::Face;

// Every character the face of `face`, `bold`, `italic` maps to a glyph.
std::vector<char32_t> charmap(Face face, bool bold, bool italic) {
  std::vector<char32_t> out;
  cairo_matrix_t size, device;
  cairo_matrix_init_scale(&size, 16, 16);
  cairo_matrix_init_identity(&device);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_scaled_font_t* font = cairo_scaled_font_create(platform::font_face(face, bold, italic), &size, &device, options);
  cairo_font_options_destroy(options);
  if (FT_Face f = cairo_ft_scaled_font_lock_face(font)) {
    FT_UInt glyph = 0;
    for (FT_ULong c = FT_Get_First_Char(f, &glyph); glyph != 0; c = FT_Get_Next_Char(f, c, &glyph))
      out.push_back(static_cast<char32_t>(c));
    cairo_ft_scaled_font_unlock_face(font);
  }
  cairo_scaled_font_destroy(font);
  return out;
}

std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6)), s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12)), s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18)), s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

struct Shown {
  int width, height;  // the image, the page scaled to fit and centred
  float size, h, v;   // the text's size and magnification
};

// Paints each character as a text call of its own, in cells far apart on pages of the
// shown size, and returns the first pixel painted outside every call's ink ("" if none).
std::string ink_outside(const std::vector<char32_t>& chars, Face face, bool bold, bool italic, const Shown& at) {
  const double s = std::min(at.width / 1366.0, at.height / 720.0), dx = (at.width - 1366 * s) / 2,
               dy = (at.height - 720 * s) / 2;
  // Cells of two ems each way, the glyph placed in the middle.
  const float cell_w = 2 * at.size * at.h, cell_h = 2 * at.size * at.v;
  const int columns = static_cast<int>(1366 / cell_w) - 1, rows = static_cast<int>(720 / cell_h) - 1;
  std::size_t next = 0;
  while (next < chars.size()) {
    platform::Painter painter(at.width, at.height, s, dx, dy);
    std::vector<std::uint8_t> allowed(static_cast<std::size_t>(at.width) * at.height);
    std::vector<std::pair<platform::LogicalBox, char32_t>> placed;
    for (int i = 0; i < columns * rows && next < chars.size(); ++i, ++next) {
      const std::string ch = utf8(chars[next]);
      DrawCall c{.op = DrawCall::Op::Text, .x1 = cell_w * (0.5f + static_cast<float>(i % columns)),
                 .y1 = cell_h * (0.5f + static_cast<float>(i / columns)), .x2 = at.h, .y2 = at.v, .colour = 0,
                 .face = face, .size = at.size, .bold = bold, .italic = italic, .text = ch};
      platform::paint_call(painter, c);
      const platform::Ink ink = platform::ink_of(c);
      if (ink.box.empty()) continue;
      // The device pixels meeting the ink's box, scaled, shifted and widened by its reach.
      const double l = ink.box.l * s + dx - ink.reach, r = ink.box.r * s + dx + ink.reach;
      const double t = ink.box.t * s + dy - ink.reach, b = ink.box.b * s + dy + ink.reach;
      for (int y = std::max(0, static_cast<int>(std::floor(t))); y < std::min(at.height, static_cast<int>(std::ceil(b))); ++y)
        for (int x = std::max(0, static_cast<int>(std::floor(l))); x < std::min(at.width, static_cast<int>(std::ceil(r))); ++x)
          allowed[static_cast<std::size_t>(y) * at.width + x] = 1;
      placed.push_back({{l, t, r, b}, chars[next]});
    }
    cairo_surface_flush(painter.surface());
    const unsigned char* data = cairo_image_surface_get_data(painter.surface());
    const int stride = cairo_image_surface_get_stride(painter.surface());
    for (int y = 0; y < at.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < at.width; ++x) {
        if ((row[x] & 0xFFFFFF) == 0xFFFFFF || allowed[static_cast<std::size_t>(y) * at.width + x]) continue;
        // The character whose ink is nearest the pixel.
        const auto distance = [&](const platform::LogicalBox& k) {
          return std::max({k.l - x - 1, x - k.r, 0.0}) + std::max({k.t - y - 1, y - k.b, 0.0});
        };
        const auto& [ink, who] = *std::min_element(placed.begin(), placed.end(), [&](const auto& a, const auto& b) {
          return distance(a.first) < distance(b.first);
        });
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(who));
        return std::string(hex) + " inks pixel " + std::to_string(x) + "," + std::to_string(y) + " outside its ink, " +
               std::to_string(ink.l) + "," + std::to_string(ink.t) + " to " + std::to_string(ink.r) + "," +
               std::to_string(ink.b);
      }
    }
  }
  return "";
}

// Every style the pages draw text in.
const struct Style {
  Face face;
  bool bold, italic;
} kStyles[] = {{Face::Gothic, false, false}, {Face::Gothic, true, false}, {Face::Serif, false, false},
               {Face::Serif, true, false},   {Face::Serif, false, true},  {Face::Serif, true, true}};

TEST(TextInk, HoldsEveryPixelOfEveryGlyphOfEveryFace) {
  const platform::FontScope fonts;
  // The sizes pages draw text at: body text at the smallest scale, on a fractional one and on
  // a 4K screen, and the serif formula letters (a cell of 8, ten wide and seven high).
  const Shown shown[] = {
      {683, 360, 16, 1, 1}, {1921, 1003, 16, 1, 1}, {3840, 2160, 12, 1, 1}, {1921, 1003, 8, 10, 7}};
  for (const Style& st : kStyles) {
    const std::vector<char32_t> chars = charmap(st.face, st.bold, st.italic);
    ASSERT_GT(chars.size(), 100u);
    for (const Shown& at : shown) {
      SCOPED_TRACE(std::string(st.face == Face::Serif ? "serif" : "Gothic") + (st.bold ? " bold" : "") +
                   (st.italic ? " italic" : "") + " at " + std::to_string(at.width) + "x" + std::to_string(at.height) +
                   ", size " + std::to_string(at.size) + " x" + std::to_string(at.h) + " x" + std::to_string(at.v));
      EXPECT_EQ(ink_outside(chars, st.face, st.bold, st.italic, at), "");
    }
  }
}

}  // namespace

// The browser's box for a text's ink, taken without its fonts, holds the ink the fonts give,
// glyph by glyph: each face's glyph_bounds hold every glyph it has, in every style, stretched
// as the formula letters are and turned over.
TEST(TextInkBound, HoldsTheFontsInkOfEveryGlyphOfEveryFace) {
  const platform::FontScope fonts;
  const struct {
    float size, h, v;
  } sizes[] = {{16, 1, 1}, {8, 10, 7}, {16, -2, 3}};
  for (const Style& st : kStyles) {
    const std::vector<char32_t> chars = charmap(st.face, st.bold, st.italic);
    ASSERT_GT(chars.size(), 100u);
    for (const auto& at : sizes) {
      for (char32_t ch : chars) {
        const std::string s = utf8(ch);
        const DrawCall c{.op = DrawCall::Op::Text, .x1 = 300, .y1 = 200, .x2 = at.h, .y2 = at.v, .colour = 0,
                         .face = st.face, .size = at.size, .bold = st.bold, .italic = st.italic, .text = s};
        const platform::Ink ink = platform::ink_of(c), bound = platform::text_ink_bound(c);
        if (ink.box.empty()) continue;
        const bool held = bound.box.l <= ink.box.l && bound.box.t <= ink.box.t && ink.box.r <= bound.box.r &&
                          ink.box.b <= bound.box.b && bound.reach >= ink.reach;
        if (!held) {
          ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(ch) << std::dec << (st.face == Face::Serif ? " serif" : " Gothic")
                        << (st.bold ? " bold" : "") << (st.italic ? " italic" : "") << " size " << at.size << " x" << at.h
                        << " x" << at.v << ": ink " << ink.box.l << "," << ink.box.t << " to " << ink.box.r << ","
                        << ink.box.b << " outside " << bound.box.l << "," << bound.box.t << " to " << bound.box.r << ","
                        << bound.box.b;
          return;
        }
      }
    }
  }
}
