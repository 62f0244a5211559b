#include "platform/window/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// A clear or a page-colour fill: on a page that is nothing but that colour it changes no
// pixel (white over white stays exactly white).
bool blanks(const DrawCall& c) { return c.op == DrawCall::Op::Clear || page_colour_fill(c); }

// Adds `r` to `list`, joined to the last one when they make one rectangle.
void append(std::vector<DeviceRect>& list, const DeviceRect& r) {
  if (r.empty()) return;
  if (!list.empty()) {
    DeviceRect& last = list.back();
    if (last.y0 == r.y0 && last.y1 == r.y1 && last.x1 == r.x0) return void(last.x1 = r.x1);
    if (last.x0 == r.x0 && last.x1 == r.x1 && last.y1 == r.y0) return void(last.y1 = r.y1);
  }
  list.push_back(r);
}

}  // namespace

Canvas::Canvas(int width, int height, unsigned char* pixels, int stride) { resize(width, height, pixels, stride); }

void Canvas::resize(int width, int height, unsigned char* pixels, int stride) {
  scale_ = std::min(static_cast<double>(width) / kLogicalWidth, static_cast<double>(height) / kLogicalHeight);
  dx_ = (width - kLogicalWidth * scale_) / 2;
  dy_ = (height - kLogicalHeight * scale_) / 2;
  painter_.reset();  // the old image goes first: two full images at once are not needed
  painter_ = std::make_unique<Painter>(width, height, scale_, dx_, dy_, pixels, stride);
  const PageArea a = page_area(scale_, dx_, dy_);
  page_ = {std::max(a.x0, 0), std::max(a.y0, 0), std::min(a.x1, width), std::min(a.y1, height)};
  ink_.reset(width, height);
  if (!page_.empty()) page_word_ = read({page_.x0, page_.y0, page_.x0 + 1, page_.y0 + 1})[0];  // painted white
  for (const ResizeLog::Kept& k : log_.calls()) {
    const DrawCall c = k.call.call();
    paint(c);
    ink_.mark(bounds(c));
  }
  blank_ = log_.empty();
  dot_ = {};
  damage_.set_whole(width, height);
}

const unsigned char* Canvas::pixels() const {
  cairo_surface_flush(painter_->surface());
  return cairo_image_surface_get_data(painter_->surface());
}

int Canvas::stride() const { return cairo_image_surface_get_stride(painter_->surface()); }

void Canvas::draw(const DrawCall& call) {
  // Refused before anything else: a NaN would make no rectangle of damage or ink, and Cairo
  // would paint nothing (or at random) for it. As if it had not been made.
  if (!paintable(call)) return;
  // The call drawn just before, again: it would change nothing but darken antialiased edges,
  // which a page painted anew, keeping it once, could not show.
  if (last_ && same_call(last_->call(), call)) return;
  last_.emplace(call);
  if (undo_dot(call)) return;
  if (blank_ && blanks(call)) {
    // Pages start with a wipe or two over a page that is blank already: nothing to paint.
    dot_.other_drawn();
    return;
  }
  DeviceRect r = bounds(call);
  log_.drop_hidden_by(call, exact_from());
  blank_ = false;
  if (call.op == DrawCall::Op::Disc) {
    dot_.disc_drawn(call, r, read(r));
  } else {
    dot_.other_drawn();
  }
  if (wipes_page_exactly(call)) {
    wipe_page();
  } else if (!fill_page_colour(call, r)) {
    paint(call);
    ink_.mark(r);
    if (call.op == DrawCall::Op::Disc && r.area() <= BlinkDot::kMaxArea) {
      damage_.add(dot_.hold(r));
    } else {
      damage_.add(r);
    }
  }
  if (log_.empty() && blanks(call)) {
    blank_ = true;  // a wiped page: the same as a new one, nothing to keep
    return;
  }
  log_.keep(call, exact_from());
}

// A dot's off phase: the disc in the page colour right over the disc drawn just before. The
// pixels under the dot come back as they were and the page colour is painted over them, as
// it would be; when they are already what the last off phase left there, they stay as they
// are, so that blinking settles at once (see BlinkDot).
bool Canvas::undo_dot(const DrawCall& c) {
  const BlinkDot::Snapshot* under = dot_.under(c);
  if (!under) return false;
  const DeviceRect r = under->area;
  write(r, under->pixels);
  ink_.mark(r);
  log_.drop_last();  // the dot's own call: nothing of it is left to paint again
  if (!dot_.off_repeats(c)) {
    paint(c);
    log_.keep(c, exact_from());
    dot_.off_painted(c, r, read(r));
  }
  dot_.other_drawn();
  damage_.add(dot_.hold(r));
  return true;
}

void Canvas::settle() {
  if (dot_.changed() && dot_.settle(read(dot_.area()))) damage_.add(dot_.area());
}

std::vector<DeviceRect> Canvas::take_damage() {
  settle();
  // What is taken is sent, so from now on the screen shows the dot's area as it is now.
  if (!dot_.area().empty()) dot_.sent(read(dot_.area()));
  return damage_.take();
}

// The device box a page-colour fill paints (fill_box, painter.h).
Canvas::Box Canvas::painted_box(const DrawCall& c) const {
  const LogicalBox b = fill_box(c);
  return {b.l * scale_ + dx_, b.t * scale_ + dy_, b.r * scale_ + dx_, b.b * scale_ + dy_};
}

// A clear, or a fill in the page colour reaching past every edge of the page: every page
// pixel ends up exactly the page colour, antialiased edges and all.
bool Canvas::wipes_page_exactly(const DrawCall& c) const {
  if (page_.empty()) return false;
  if (c.op == DrawCall::Op::Clear) return true;
  if (!page_colour_fill(c)) return false;
  const Box box = painted_box(c);
  return box.l <= page_.x0 && box.t <= page_.y0 && box.r >= page_.x1 && box.b >= page_.y1;
}

// Paints the page colour over the tiles that may hold anything else; the rest already is.
// Tiles side by side in a row are painted as one rectangle.
void Canvas::wipe_page() {
  cairo_surface_t* s = painter_->surface();
  cairo_surface_flush(s);
  ink_.clean_runs([&](const DeviceRect& run) {
    const DeviceRect r = meet(page_, run);
    paint_page_colour(r);
    damage_.add(r);
  });
  cairo_surface_mark_dirty(s);
}

// Sets every pixel of `r` to the page colour: the first row word by word, the others copied
// from it (a plain loop of word stores is several times slower on wide rows).
void Canvas::paint_page_colour(const DeviceRect& r) {
  if (r.empty()) return;
  unsigned char* data = cairo_image_surface_get_data(painter_->surface());
  const std::size_t stride = static_cast<std::size_t>(this->stride());
  auto* first = reinterpret_cast<std::uint32_t*>(data + r.y0 * stride) + r.x0;
  std::fill(first, first + (r.x1 - r.x0), page_word_);
  for (int y = r.y0 + 1; y < r.y1; ++y)
    std::memcpy(data + y * stride + static_cast<std::size_t>(r.x0) * 4, first, static_cast<std::size_t>(r.x1 - r.x0) * 4);
}

// A fill in the page colour changes only the tiles that may hold something else: the others
// are the page colour already and stay so, antialiased edges and all. Of those tiles, what
// the fill covers whole is set to the page colour word by word, and only the thin edge is
// painted through Cairo. False when the call is no such fill.
bool Canvas::fill_page_colour(const DrawCall& c, const DeviceRect& r) {
  if (!page_colour_fill(c)) return false;
  const DeviceRect out = meet(r, page_);
  // The pixels the painted box covers whole: a pixel in from its edges, or the page's edge
  // where it reaches past it.
  const Box box = painted_box(c);
  const DeviceRect in = meet(out, {box.l <= page_.x0 ? page_.x0 : static_cast<int>(std::floor(box.l)) + 1,
                                   box.t <= page_.y0 ? page_.y0 : static_cast<int>(std::floor(box.t)) + 1,
                                   box.r >= page_.x1 ? page_.x1 : static_cast<int>(std::ceil(box.r)) - 1,
                                   box.b >= page_.y1 ? page_.y1 : static_cast<int>(std::ceil(box.b)) - 1});
  if (in.empty()) return false;
  const DeviceRect strips[4] = {{out.x0, out.y0, out.x1, in.y0},
                                {out.x0, in.y1, out.x1, out.y1},
                                {out.x0, in.y0, in.x0, in.y1},
                                {in.x1, in.y0, out.x1, in.y1}};
  std::vector<DeviceRect> edges[4];
  cairo_surface_t* s = painter_->surface();
  cairo_surface_flush(s);
  constexpr int kTile = InkTiles::kTile;
  for (int ty = out.y0 / kTile; ty <= (out.y1 - 1) / kTile; ++ty) {
    for (int tx = out.x0 / kTile; tx <= (out.x1 - 1) / kTile; ++tx) {
      if (!ink_.inked(tx, ty)) continue;
      const DeviceRect tile = InkTiles::tile(tx, ty);
      paint_page_colour(meet(tile, in));
      for (int i = 0; i < 4; ++i) append(edges[i], meet(tile, strips[i]));
      damage_.add(meet(tile, out));
      if (inside(meet(tile, page_), in)) ink_.set_clean(tx, ty);
    }
  }
  cairo_surface_mark_dirty(s);
  for (const std::vector<DeviceRect>& list : edges) {
    for (const DeviceRect& e : list) {
      painter_->clip(e.x0, e.y0, e.x1, e.y1);
      paint(c);
      painter_->unclip();
    }
  }
  return true;
}

void Canvas::paint(const DrawCall& c) { paint_call(*painter_, c); }

// Where a call may change pixels: its extent, widened by the pen and the antialiased edge.
DeviceRect Canvas::bounds(const DrawCall& c) const {
  float m = static_cast<float>(c.pen) + 2;
  switch (c.op) {
    case DrawCall::Op::Clear: return {0, 0, width(), height()};
    case DrawCall::Op::Disc: {
      float r = std::fabs(c.x2);
      return device(c.x1 - r - m, c.y1 - r - m, c.x1 + r + m, c.y1 + r + m);
    }
    case DrawCall::Op::Poly:
    case DrawCall::Op::Polygon: {
      if (c.pts.empty()) return {};
      float x0 = c.pts[0].x, y0 = c.pts[0].y, x1 = x0, y1 = y0;
      for (const Point& p : c.pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      return device(x0 - m, y0 - m, x1 + m, y1 + m);
    }
    case DrawCall::Op::Text: {
      // Generous: the serif letters reach above their cell, and a cell per byte is plenty.
      float w = static_cast<float>(c.text.size()) * c.size * c.x2, tall = c.size * c.y2;
      return device(c.x1 - 8, c.y1 - tall, c.x1 + w + 8, c.y1 + 2 * tall);
    }
    default:
      return device(std::min(c.x1, c.x2) - m, std::min(c.y1, c.y2) - m, std::max(c.x1, c.x2) + m,
                    std::max(c.y1, c.y2) + m);
  }
}

DeviceRect Canvas::device(float x0, float y0, float x1, float y1) const {
  // Far-off coordinates are clamped before they are made integers.
  auto clamp = [](double v, int hi) { return std::clamp(v, -1.0, static_cast<double>(hi) + 1); };
  DeviceRect r{static_cast<int>(std::floor(clamp(x0 * scale_ + dx_, width()))),
               static_cast<int>(std::floor(clamp(y0 * scale_ + dy_, height()))),
               static_cast<int>(std::ceil(clamp(x1 * scale_ + dx_, width()))) + 1,
               static_cast<int>(std::ceil(clamp(y1 * scale_ + dy_, height()))) + 1};
  r = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, width()), std::min(r.y1, height())};
  return r.empty() ? DeviceRect{} : r;
}

std::vector<std::uint32_t> Canvas::read(const DeviceRect& r) const {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(r.area()));
  if (out.empty()) return out;
  const unsigned char* data = pixels();
  const std::size_t row = static_cast<std::size_t>(r.x1 - r.x0);
  for (int y = r.y0; y < r.y1; ++y)
    std::memcpy(out.data() + (y - r.y0) * row, data + static_cast<std::size_t>(y) * stride() + r.x0 * 4, row * 4);
  return out;
}

void Canvas::write(const DeviceRect& r, const std::vector<std::uint32_t>& px) {
  if (r.empty()) return;
  cairo_surface_t* s = painter_->surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const std::size_t row = static_cast<std::size_t>(r.x1 - r.x0);
  for (int y = r.y0; y < r.y1; ++y)
    std::memcpy(data + static_cast<std::size_t>(y) * stride() + r.x0 * 4, px.data() + (y - r.y0) * row, row * 4);
  cairo_surface_mark_dirty_rectangle(s, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
}

}  // namespace platform
