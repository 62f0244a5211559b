#include "platform/window/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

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

// Whether Cairo paints a call through a clip on whole device pixels exactly as without it,
// inside the clip: a call made of rectangles (a fill, a box, a clear), whose boxes are cut at
// the clip's edges and each pixel's coverage taken from its own part of them. A stroke of a
// line, a curve or a polygon is not: Cairo cuts its outline at the clip, and the cut edges
// change how the rows they run through are sampled; nor is text, whose glyphs Cairo leaves
// out by extents it reckons short of a synthetic bold.
bool paints_alike_through_a_clip(const DrawCall& c) {
  return c.op == DrawCall::Op::Clear || c.op == DrawCall::Op::Fill || c.op == DrawCall::Op::Box;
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
    paint(k.call.call());
    ink_.mark(ink_area(k.ink));
  }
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
  // The call drawn just before, again: it takes its own place among the calls kept, and
  // would change nothing but darken antialiased edges.
  if (last_ && same_call(last_->call(), call)) return;
  last_.emplace(call);
  const Ink ink = ink_of(call);
  const ResizeLog::Change change = log_.take(call, ink);
  const DeviceRect r = ink_area(ink);  // where it may change pixels
  std::vector<DeviceRect> changes;  // what changed besides what the wipes below send
  if (!change.kept && covers_page(call, kWindowBeyond)) {
    wipe_page();  // nothing is kept: a blank page
  } else if (!change.kept) {
    repaint(r, changes);  // the page colour, over no ink kept
  } else if (page_colour_fill(call)) {
    fill_page_colour(call, r);
  } else {
    paint(call);
    ink_.mark(r);
    changes.push_back(r);
  }
  repaint_dropped(call, change.dropped, changes);
  if (call.op == DrawCall::Op::Disc && r.area() <= BlinkDot::kMaxArea) {
    DeviceRect all;
    for (const DeviceRect& c : changes) all = unite(all, c);
    damage_.add(dot_.hold(all));
  } else {
    for (const DeviceRect& c : changes) damage_.add(c);
  }
}

// Where the calls `c` dropped may have left a trace that painting the calls kept would not
// show (an antialiased edge pixel that `c` covers only in part, or all of it for a call of
// the same shape), the area is painted anew; the pixels `c` paints over whole are its alone
// already.
void Canvas::repaint_dropped(const DrawCall& c, const std::vector<Ink>& dropped, std::vector<DeviceRect>& changes) {
  DeviceRect area;
  for (const Ink& k : dropped) area = unite(area, ink_area(k));
  area = meet(area, page_);
  const DeviceRect in = meet(area, covered(c));
  if (in.empty()) return repaint(area, changes);
  for (const DeviceRect& strip : strips_around(area, in)) repaint(strip, changes);
}

// Paints `area` as painting the calls kept onto a blank page paints it: the page colour, then
// each call kept whose ink meets it. A call that paints alike through a clip is painted
// through the area's; any other is painted whole, as on a blank page, and the pixels it
// paints outside the area are given back.
void Canvas::repaint(DeviceRect area, std::vector<DeviceRect>& changes) {
  area = meet(area, page_);
  if (area.empty()) return;
  std::vector<const ResizeLog::Kept*> meeting;
  std::vector<DeviceRect> hits;
  for (const ResizeLog::Kept& k : log_.calls()) {
    const DeviceRect hit = meet(ink_area(k.ink), area);
    if (hit.empty()) continue;
    meeting.push_back(&k);
    hits.push_back(hit);
  }
  // The page colour over what may hold anything else; the rest holds it already.
  cairo_surface_t* s = painter_->surface();
  cairo_surface_flush(s);
  ink_.for_each_inked(area, [&](int tx, int ty, const DeviceRect& tile) {
    paint_page_colour(meet(tile, area));
    changes.push_back(meet(tile, area));
    if (inside(meet(tile, page_), area) &&
        std::none_of(hits.begin(), hits.end(), [&](const DeviceRect& h) { return !meet(h, tile).empty(); }))
      ink_.set_clean(tx, ty);
  });
  if (meeting.empty()) return cairo_surface_mark_dirty(s);
  // What the calls painted whole may change outside the area, kept to be given back.
  struct Saved {
    DeviceRect rect;
    std::vector<std::uint32_t> pixels;
  };
  std::vector<Saved> saved;
  for (const ResizeLog::Kept* k : meeting) {
    if (paints_alike_through_a_clip(k->call.call())) continue;
    const DeviceRect r = meet(ink_area(k->ink), page_);
    if (!inside(r, area) && std::none_of(saved.begin(), saved.end(), [&](const Saved& v) { return inside(r, v.rect); }))
      saved.push_back({r, read(r)});
  }
  cairo_surface_mark_dirty(s);
  for (const ResizeLog::Kept* k : meeting) {
    const DrawCall c = k->call.call();
    if (!paints_alike_through_a_clip(c)) {
      paint(c);
      continue;
    }
    painter_->clip(area.x0, area.y0, area.x1, area.y1);
    paint(c);
    painter_->unclip();
  }
  if (!saved.empty()) {
    cairo_surface_flush(s);
    for (const Saved& v : saved) {
      for (const DeviceRect& strip : strips_around(v.rect, meet(v.rect, area))) write(strip, v.rect, v.pixels);
    }
    cairo_surface_mark_dirty(s);
  }
  for (const DeviceRect& h : hits) {
    ink_.mark(h);
    changes.push_back(h);
  }
}

// Copies the part `r` of `from`, which holds the pixels of `whole` row by row, into the image.
void Canvas::write(const DeviceRect& r, const DeviceRect& whole, const std::vector<std::uint32_t>& from) {
  if (r.empty()) return;
  unsigned char* data = cairo_image_surface_get_data(painter_->surface());
  if (!data) return;  // an image Cairo could not make: failure() says why
  const std::size_t stride = static_cast<std::size_t>(this->stride()), row = static_cast<std::size_t>(whole.x1 - whole.x0);
  for (int y = r.y0; y < r.y1; ++y)
    std::memcpy(data + y * stride + static_cast<std::size_t>(r.x0) * 4,
                from.data() + (y - whole.y0) * row + (r.x0 - whole.x0), static_cast<std::size_t>(r.x1 - r.x0) * 4);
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

// The device pixels a clear or a fill paints over whole (for a fill, all the page's pixels
// past an edge it reaches beyond): what it leaves there does not depend on what was there.
DeviceRect Canvas::covered(const DrawCall& c) const {
  if (c.op == DrawCall::Op::Clear) return page_;
  if (c.op != DrawCall::Op::Fill || !within_reach(c)) return {};
  const LogicalBox b = fill_box(c);
  const double l = b.l * scale_ + dx_, t = b.t * scale_ + dy_, r = b.r * scale_ + dx_, bottom = b.b * scale_ + dy_;
  auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1.0, 1e8)); };
  return meet(page_, {l <= page_.x0 ? page_.x0 : whole(std::ceil(l)), t <= page_.y0 ? page_.y0 : whole(std::ceil(t)),
                      r >= page_.x1 ? page_.x1 : whole(std::floor(r)),
                      bottom >= page_.y1 ? page_.y1 : whole(std::floor(bottom))});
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
  if (!data) return;  // an image Cairo could not make: failure() says why
  const std::size_t stride = static_cast<std::size_t>(this->stride());
  auto* first = reinterpret_cast<std::uint32_t*>(data + r.y0 * stride) + r.x0;
  std::fill(first, first + (r.x1 - r.x0), page_word_);
  for (int y = r.y0 + 1; y < r.y1; ++y)
    std::memcpy(data + y * stride + static_cast<std::size_t>(r.x0) * 4, first, static_cast<std::size_t>(r.x1 - r.x0) * 4);
}

// A fill in the page colour changes only the tiles that may hold something else: the others
// are the page colour already and stay so, antialiased edges and all. Of those tiles, what
// the fill covers whole is set to the page colour word by word, and only the thin edge is
// painted through Cairo.
void Canvas::fill_page_colour(const DrawCall& c, const DeviceRect& r) {
  const DeviceRect out = meet(r, page_), in = meet(out, covered(c));
  if (in.empty()) {
    paint(c);
    ink_.mark(r);
    damage_.add(r);
    return;
  }
  const std::array<DeviceRect, 4> strips = strips_around(out, in);
  std::vector<DeviceRect> edges[4];
  cairo_surface_t* s = painter_->surface();
  cairo_surface_flush(s);
  ink_.for_each_inked(out, [&](int tx, int ty, const DeviceRect& tile) {
    paint_page_colour(meet(tile, in));
    for (int i = 0; i < 4; ++i) append(edges[i], meet(tile, strips[i]));
    damage_.add(meet(tile, out));
    if (inside(meet(tile, page_), in)) ink_.set_clean(tx, ty);
  });
  cairo_surface_mark_dirty(s);
  for (const std::vector<DeviceRect>& list : edges) {
    for (const DeviceRect& e : list) {
      painter_->clip(e.x0, e.y0, e.x1, e.y1);
      paint(c);
      painter_->unclip();
    }
  }
}

void Canvas::paint(const DrawCall& c) { paint_call(*painter_, c); }

// The device pixels an ink may reach (see Ink).
DeviceRect Canvas::ink_area(const Ink& k) const {
  if (k.box.empty()) return {};
  return device(k.box.l - k.reach / scale_, k.box.t - k.reach / scale_, k.box.r + k.reach / scale_,
                k.box.b + k.reach / scale_);
}

DeviceRect Canvas::device(double x0, double y0, double x1, double y1) const {
  // Far-off coordinates are clamped before they are made integers.
  auto clamp = [](double v, int hi) { return std::clamp(v, -1.0, static_cast<double>(hi) + 1); };
  DeviceRect r{static_cast<int>(std::floor(clamp(x0 * scale_ + dx_, width()))),
               static_cast<int>(std::floor(clamp(y0 * scale_ + dy_, height()))),
               static_cast<int>(std::ceil(clamp(x1 * scale_ + dx_, width()))) + 1,
               static_cast<int>(std::ceil(clamp(y1 * scale_ + dy_, height()))) + 1};
  r = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, width()), std::min(r.y1, height())};
  return r.empty() ? DeviceRect{} : r;
}

std::vector<std::uint32_t> pixels_in(const unsigned char* image, int stride, const DeviceRect& r) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(r.area()));
  if (out.empty()) return out;
  const std::size_t row = static_cast<std::size_t>(r.x1 - r.x0);
  for (int y = r.y0; y < r.y1; ++y)
    std::memcpy(out.data() + (y - r.y0) * row, image + static_cast<std::size_t>(y) * stride + r.x0 * 4, row * 4);
  return out;
}

}  // namespace platform
