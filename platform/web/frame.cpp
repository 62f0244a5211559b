#include "platform/web/frame.h"

#include <cstring>

#include "platform/core/call_geometry.h"
#include "platform/core/fonts.h"
#include "platform/core/palette.h"
#include "platform/core/shown_glyphs.h"
#include "platform/core/surface.h"

namespace platform {

void Frame::put(float v) {
  std::uint32_t word;
  std::memcpy(&word, &v, sizeof word);
  words_.push_back(word);
}

void Frame::add(const DrawCall& c) {
  if (!paintable(c)) return;
  const std::uint32_t covers = covers_page(c, kWindowBeyond) ? kCoversPage : 0;
  words_.push_back(static_cast<std::uint32_t>(c.op) | covers);
  const int palette = static_cast<int>(palette_rgb(c.colour)), fill = static_cast<int>(palette_rgb(c.fill));
  switch (c.op) {
    case DrawCall::Op::Clear:
      put(static_cast<int>(palette_rgb(kPageColour)));
      break;
    case DrawCall::Op::Line:
    case DrawCall::Op::Box:
      put(palette), put(c.pen), put(c.style == LineStyle::Dash ? 1 : 0);
      put(c.x1), put(c.y1), put(c.x2), put(c.y2);
      break;
    case DrawCall::Op::Fill:
      put(palette), put(fill), put(c.pen);
      put(c.x1), put(c.y1), put(c.x2), put(c.y2);
      break;
    case DrawCall::Op::Disc:
      put(palette), put(c.pen), put(c.x1), put(c.y1), put(c.x2);
      break;
    case DrawCall::Op::Poly:
    case DrawCall::Op::Polygon:
      put(palette), put(fill), put(c.pen), put(static_cast<int>(c.pts.size()));
      for (const Point& p : c.pts) put(p.x), put(p.y);
      break;
    case DrawCall::Op::Text: {
      put(palette), put(c.face == Face::Serif ? 1 : 0), put(c.bold ? 1 : 0), put(c.italic ? 1 : 0);
      put(static_cast<float>(c.size * c.x2 * em_width_share(c.face)));
      put(static_cast<float>(c.size * c.y2));
      put(static_cast<float>(c.y1 + baseline_share(c.face) * c.size * c.y2));
      const std::size_t count_at = words_.size();
      put(0);
      int n = 0;
      // As Painter::text: a cell of no width or height shows nothing.
      if (c.size * c.x2 != 0 && c.size * c.y2 != 0) {
        for_each_shown(c.text, c.x1, c.size * c.x2, [&](const std::string& ch, double left) {
          char32_t cp;
          text::decode(ch, 0, cp);
          put(static_cast<float>(left)), put(static_cast<int>(cp));
          ++n;
        });
      }
      words_[count_at] = static_cast<std::uint32_t>(n);
      break;
    }
  }
}

}  // namespace platform
