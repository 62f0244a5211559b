#include "platform/window/canvas.h"
#include "platform/testing/canvas_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/headless/draw_log.h"
#include "platform/core/painter.h"

namespace {

using platform::testing::all_pixels;
using platform::testing::differences;

using platform::Canvas;
using platform::DrawCall;

DrawCall text(float x, float y, const char* s) {
  return {.op = DrawCall::Op::Text, .x1 = x, .y1 = y, .x2 = 1, .y2 = 1, .colour = 0, .text = s};
}
DrawCall dot(int colour) { return {.op = DrawCall::Op::Disc, .x1 = 1064, .y1 = 656, .x2 = 4, .colour = colour, .pen = 3}; }

// What is kept for painting the page anew stays the page's own calls: a wipe of the whole
// page drops everything before it, and a prompt blinking for hours adds nothing.
TEST(Canvas, KeepsOnlyTheCallsSinceTheLastWipeAndNoBlinks) {
  Canvas c(683, 360);
  for (int i = 0; i < 50; ++i) c.draw(text(10, 10 + i, "前"));
  c.draw({.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 1760, .y2 = 1800, .colour = 15, .fill = 15, .pen = 3});
  c.draw(text(1008, 648, "入力"));
  EXPECT_LE(c.kept_calls(), 2u);
  for (int i = 0; i < 1000; ++i) {
    c.draw(dot(5));
    c.draw(dot(15));
  }
  EXPECT_LE(c.kept_calls(), 3u);
  // A fill that leaves part of the page uncovered drops only what it hides (the prompt), and
  // is kept for what it paints over and does not hide (a line reaching out of it).
  c.draw(text(10, 20, "上"));
  c.draw({.op = DrawCall::Op::Line, .x1 = 100, .y1 = 30, .x2 = 100, .y2 = 80, .colour = 0, .pen = 1});
  c.draw({.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 54, .x2 = 1440, .y2 = 900, .colour = 15, .fill = 15, .pen = 3});
  EXPECT_EQ(c.kept_calls(), 3u);
}

// A prompt taking keys for hours keeps no more calls than it shows, whether its keys are
// refused (the main menu draws its dot again) or typed and wiped (an answer field).
TEST(Canvas, KeepsNoMoreCallsTheMoreKeysAPromptTakes) {
  DrawCall digit = text(1056, 648, "１"), second = text(1072, 648, "２");
  digit.bold = second.bold = true, digit.colour = second.colour = 5;
  auto dot_at = [](float x, int colour) {
    return DrawCall{.op = DrawCall::Op::Disc, .x1 = x, .y1 = 656, .x2 = 4, .colour = colour, .pen = 2};
  };
  const struct {
    const char* what;
    std::vector<DrawCall> each_key;
  } prompts[] = {
      {"a refused key", {dot(5)}},
      {"a refused key after a blink", {dot(15), dot(5)}},
      {"1, 2 and Backspace",
       {dot_at(1064, 15), digit, dot_at(1080, 5), dot_at(1080, 15), second, dot_at(1096, 5),
        {.op = DrawCall::Op::Fill, .x1 = 1056, .y1 = 640, .x2 = 1248, .y2 = 670, .colour = 15, .fill = 15, .pen = 2},
        dot_at(1064, 5)}},
  };
  for (const auto& prompt : prompts) {
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{683, 360}}) {
      SCOPED_TRACE(std::string(prompt.what) + " at " + std::to_string(w) + "x" + std::to_string(h));
      Canvas c(w, h);
      c.draw(text(1008, 648, "入力"));
      c.draw(prompt.each_key.back());
      auto keys = [&](int n) {
        for (int i = 0; i < n; ++i)
          for (const DrawCall& call : prompt.each_key) c.draw(call);
      };
      keys(3);
      const std::size_t kept = c.kept_calls();
      keys(1000);
      EXPECT_EQ(c.kept_calls(), kept);
    }
  }
}

// The screen is sent the dot's area only when it differs from what was sent there last: a
// blink drawn and undrawn between two presents sends nothing, whatever came between.
TEST(Canvas, SendsTheDotsAreaOnlyWhenItDiffersFromWhatWasLastTaken) {
  auto sends_at = [](std::vector<platform::DeviceRect> damage, int x, int y) {
    return std::any_of(damage.begin(), damage.end(),
                       [&](const platform::DeviceRect& r) { return r.x0 <= x && x < r.x1 && r.y0 <= y && y < r.y1; });
  };
  const int dx = 1064 / 2, dy = 656 / 2;  // the dot's centre at half scale
  Canvas c(683, 360);
  c.draw(text(1008, 648, "入力"));
  c.take_damage();
  c.draw(dot(5));
  EXPECT_TRUE(sends_at(c.take_damage(), dx, dy)) << "the first on";
  for (int i = 0; i < 3; ++i) {
    c.draw(dot(15));
    c.draw(dot(5));
    c.settle();
    EXPECT_FALSE(c.changed()) << "round " << i;
    EXPECT_TRUE(c.take_damage().empty()) << "round " << i;
  }
  c.draw(dot(15));
  EXPECT_TRUE(sends_at(c.take_damage(), dx, dy)) << "an off phase the screen has not seen";

  // The area wiped and the wipe sent: the dot drawn there again is sent, though it is what
  // was sent there once before.
  c.draw(dot(5));
  c.take_damage();
  c.draw({.op = DrawCall::Op::Fill, .x1 = 1000, .y1 = 620, .x2 = 1200, .y2 = 700, .colour = 15, .fill = 15, .pen = 3});
  EXPECT_TRUE(sends_at(c.take_damage(), dx, dy)) << "the wipe";
  c.draw(dot(5));
  EXPECT_TRUE(sends_at(c.take_damage(), dx, dy)) << "the dot after the wipe";

  // A dot drawn elsewhere before a take: the one held before is sent too.
  c.draw(dot(15));
  DrawCall far = dot(5);
  far.x1 = 200;
  c.draw(far);
  const auto both = c.take_damage();
  EXPECT_TRUE(sends_at(both, dx, dy));
  EXPECT_TRUE(sends_at(both, 100, dy));
}

std::vector<DrawCall> two_pages() {
  static const platform::Point triangle[] = {{900, 500}, {1100, 500}, {1000, 350}};
  DrawCall wipe{.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 1760, .y2 = 1800, .colour = 15, .fill = 15, .pen = 3};
  DrawCall clear_page{.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 54, .x2 = 1440, .y2 = 900, .colour = 15, .fill = 15, .pen = 3};
  DrawCall frame{.op = DrawCall::Op::Fill, .x1 = 22, .y1 = 10, .x2 = 1342, .y2 = 610, .colour = 15, .fill = 10, .pen = 3};
  DrawCall line{.op = DrawCall::Op::Line, .x1 = 0.5f, .y1 = 700, .x2 = 1365.5f, .y2 = 719.5f, .colour = 3, .pen = 5};
  DrawCall tri{.op = DrawCall::Op::Polygon, .colour = 2, .fill = 14, .pen = 1, .pts = triangle};
  DrawCall serif = text(300, 200, "ax+b");
  serif.face = platform::Face::Serif;
  serif.italic = true;
  serif.x2 = serif.y2 = 3;
  DrawCall clear{.op = DrawCall::Op::Clear};
  // A page-colour fill inside the page, over part of the drawing: its edges fall inside pixels.
  DrawCall patch{.op = DrawCall::Op::Fill, .x1 = 320, .y1 = 150, .x2 = 1050, .y2 = 420, .colour = 15, .fill = 15, .pen = 3};
  DrawCall edge_box{.op = DrawCall::Op::Box, .x1 = 0, .y1 = 0, .x2 = 1365, .y2 = 719, .colour = 4, .pen = 1};
  // A wipe reaching farther than Cairo paints as asked: painted as Cairo paints it.
  DrawCall beyond{.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 8e6f, .y2 = 8e6f, .colour = 15, .fill = 15, .pen = 3};
  return {clear, frame, text(264, 30, "＜メニュー＞"), line, dot(5), edge_box, clear_page, wipe, tri, serif,
          beyond, text(1008, 648, "入力"), patch, wipe, text(10, 10, "次")};
}

double scale_of(int w, int h) { return std::min(w / 1366.0, h / 720.0); }

// A painter of the page at a canvas's size, scaled and centred as the canvas is.
std::unique_ptr<platform::Painter> plain_painter(int w, int h) {
  const double scale = scale_of(w, h);
  return std::make_unique<platform::Painter>(w, h, scale, (w - 1366 * scale) / 2, (h - 720 * scale) / 2);
}

// Whether the canvas's pixels are the painter's, all of them or those of `area`.
testing::AssertionResult same_pixels(platform::Painter& plain, const Canvas& c, platform::DeviceRect area = {}) {
  if (area.empty()) area = {0, 0, c.width(), c.height()};
  cairo_surface_flush(plain.surface());
  const unsigned char* a = cairo_image_surface_get_data(plain.surface());
  const unsigned char* b = c.pixels();
  for (int y = std::max(area.y0, 0); y < std::min(area.y1, c.height()); ++y)
    for (int x = std::max(area.x0, 0); x < std::min(area.x1, c.width()); ++x) {
      std::uint32_t p, q;
      std::memcpy(&p, a + y * c.stride() + x * 4, 4);
      std::memcpy(&q, b + y * c.stride() + x * 4, 4);
      if ((p & 0xFFFFFF) != (q & 0xFFFFFF))
        return testing::AssertionFailure() << "pixel " << x << "," << y << " " << std::hex << p << " " << q;
    }
  return testing::AssertionSuccess();
}

// However a page is wiped (only where something was drawn) the pixels are those of painting
// every call in turn, at scales that put the page's edges inside pixels.
TEST(Canvas, PaintsWhatPaintingEveryCallWouldAtAnyScale) {
  for (auto size : {std::pair{683, 360}, std::pair{1000, 700}, std::pair{1921, 1003}}) {
    const int w = size.first, h = size.second;
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const std::unique_ptr<platform::Painter> plain = plain_painter(w, h);
    Canvas c(w, h);
    const std::vector<DrawCall> calls = two_pages();
    for (std::size_t n = 0; n < calls.size(); ++n) {
      const DrawCall& call = calls[n];
      c.draw(call);
      platform::paint_call(*plain, call);
      EXPECT_TRUE(same_pixels(*plain, c)) << "after call " << n;
    }
  }
}

// A canvas at `size` fed `calls`; resized to `then` after the first `at` of them when given.
std::unique_ptr<Canvas> fed(const std::vector<DrawCall>& calls, std::pair<int, int> size, std::size_t at = 0,
                            std::pair<int, int> then = {}) {
  auto c = std::make_unique<Canvas>(size.first, size.second);
  for (std::size_t n = 0; n < calls.size(); ++n) {
    if (at != 0 && n == at) c->resize(then.first, then.second);
    c->draw(calls[n]);
  }
  return c;
}

// The property the window's page rests on: a canvas fed `calls` at `size` shows what painting
// the calls it kept anew at that size shows, and what a canvas first drawn at `first` and
// resized to `size` half way shows, with the same calls kept.
testing::AssertionResult agrees_anew(const std::vector<DrawCall>& calls, std::pair<int, int> size,
                                     std::pair<int, int> first) {
  const std::unique_ptr<Canvas> fresh = fed(calls, size), resized = fed(calls, first, calls.size() / 2, size);
  const std::vector<std::uint32_t> shown = all_pixels(*fresh);
  if (all_pixels(*resized) != shown) return testing::AssertionFailure() << "resized half way: other pixels";
  if (resized->kept_calls() != fresh->kept_calls()) return testing::AssertionFailure() << "other calls kept";
  fresh->resize(size.first, size.second);
  if (all_pixels(*fresh) != shown) return testing::AssertionFailure() << "painted anew: other pixels";
  return testing::AssertionSuccess();
}

// The device pixels of a canvas at `w` x `h` that the edge of a fill's box meets, where a
// call it hides may leave a trace under it: painting every call may differ from painting
// the calls kept only there.
std::vector<bool> fill_edges(const std::vector<DrawCall>& calls, int w, int h) {
  std::vector<bool> edge(static_cast<std::size_t>(w) * h);
  const double s = scale_of(w, h), dx = (w - 1366 * s) / 2, dy = (h - 720 * s) / 2;
  auto mark = [&](double x0, double y0, double x1, double y1) {
    for (int y = std::max(0, static_cast<int>(std::floor(y0))); y < std::min(h, static_cast<int>(std::ceil(y1))); ++y)
      for (int x = std::max(0, static_cast<int>(std::floor(x0))); x < std::min(w, static_cast<int>(std::ceil(x1))); ++x)
        edge[static_cast<std::size_t>(y) * w + x] = true;
  };
  for (const DrawCall& c : calls) {
    if (c.op != DrawCall::Op::Fill) continue;
    const platform::LogicalBox b = platform::fill_box(c);
    const double l = b.l * s + dx, t = b.t * s + dy, r = b.r * s + dx, bottom = b.b * s + dy;
    mark(l, t, r, t), mark(l, bottom, r, bottom), mark(l, t, l, bottom), mark(r, t, r, bottom);
    mark(l - 0.5, t - 0.5, r + 0.5, t + 0.5), mark(l - 0.5, bottom - 0.5, r + 0.5, bottom + 0.5);
    mark(l - 0.5, t - 0.5, l + 0.5, bottom + 0.5), mark(r - 0.5, t - 0.5, r + 0.5, bottom + 0.5);
  }
  return edge;
}

// Whether the canvas's pixels are the painter's but where `allowed` says.
testing::AssertionResult same_but_at(platform::Painter& plain, const Canvas& c, const std::vector<bool>& allowed) {
  cairo_surface_flush(plain.surface());
  const unsigned char* a = cairo_image_surface_get_data(plain.surface());
  const std::vector<std::uint32_t> b = all_pixels(c);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      std::uint32_t p;
      std::memcpy(&p, a + y * cairo_image_surface_get_stride(plain.surface()) + x * 4, 4);
      const std::size_t i = static_cast<std::size_t>(y) * c.width() + x;
      if ((p & 0xFFFFFF) != b[i] && !allowed[i])
        return testing::AssertionFailure() << "pixel " << x << "," << y << " " << std::hex << p << " " << b[i];
    }
  return testing::AssertionSuccess();
}

// Wipes in the page colour whose edges come ever closer to a call, and then over it, edges
// shared: a call is dropped once its wipe's box holds its ink, at every scale from the
// smallest the window shows; what painting every call shows then differs from what the
// canvas shows only in the pixels of a wipe's edge (no part of a call outside its wipe is
// lost), and the page painted anew, or at another size, is what the canvas shows.
TEST(Canvas, DropsACallOnceAWipesBoxHoldsItHoweverCloseItsEdge) {
  DrawCall minus = text(0, 0, "－");
  minus.bold = true;
  DrawCall letter = text(0, 0, "x");
  letter.face = platform::Face::Serif, letter.italic = letter.bold = true, letter.size = 8, letter.x2 = 10,
  letter.y2 = 7;
  DrawCall disc = dot(5);
  disc.x1 = disc.y1 = 0;
  const struct {
    DrawCall call;
    float w, h;  // how far the call reaches right and down from its place (x1, y1)
  } calls[] = {
      {minus, 16, 16},
      {letter, 80, 56},
      {disc, 5, 5},
      {{.op = DrawCall::Op::Fill, .x2 = 40, .y2 = 30, .colour = 4, .fill = 13, .pen = 3}, 42, 32},
      {{.op = DrawCall::Op::Line, .x2 = 100, .colour = 0, .pen = 5}, 100, 3},
  };
  const struct {
    std::pair<int, int> drawn, anew;
  } sizes[] = {{{683, 360}, {683, 360}}, {{1921, 1003}, {1367, 721}}, {{1000, 700}, {911, 480}}};
  std::size_t wipes = 0, kept = 0;
  for (const auto& size : sizes) {
    for (const auto& [call, w, h] : calls) {
      for (const bool across : {true, false}) {
        SCOPED_TRACE(platform::log_line(call) + (across ? ", left edges" : ", top edges"));
        // One copy of the call for each place of its wipe's edge, from 6 pixels before the
        // call's place to 3 past it, each wipe reaching well past its call on the other sides.
        std::vector<DrawCall> page;
        float x = 20, y = 20;
        for (float edge = -6; edge <= 3; edge += 0.25f) {
          DrawCall copy = call;
          copy.x1 += x, copy.y1 += y;
          if (call.op == DrawCall::Op::Fill || call.op == DrawCall::Op::Line) copy.x2 += x, copy.y2 += y;
          DrawCall wipe{.op = DrawCall::Op::Fill, .x1 = x - 10, .y1 = y - 10, .x2 = x + w + 10, .y2 = y + h + 10,
                        .colour = 15, .fill = 15, .pen = 2};
          (across ? wipe.x1 : wipe.y1) = (across ? x : y) + edge;
          page.push_back(copy);
          page.push_back(wipe);
          x += w + 30;
          if (x + w + 20 > 1366) x = 20, y += h + 30;
        }
        ASSERT_LT(y + h, 720) << "the copies fit the page";
        EXPECT_TRUE(agrees_anew(page, size.anew, size.drawn));
        const std::unique_ptr<Canvas> c = fed(page, size.drawn);
        const std::unique_ptr<platform::Painter> plain = plain_painter(size.drawn.first, size.drawn.second);
        for (const DrawCall& d : page) platform::paint_call(*plain, d);
        EXPECT_TRUE(same_but_at(*plain, *c, fill_edges(page, size.drawn.first, size.drawn.second)));
        wipes += page.size() / 2;
        kept += c->kept_calls();
      }
    }
  }
  // A wipe drops its call, and is not kept, when its edge lies on or before the call's ink
  // and its reach: more than a quarter of them.
  EXPECT_LT(kept, wipes * 3 / 2) << "wipes sharing an edge with what they wipe drop it";
}

// Random pages of the calls lessons make, with wipes in the page colour and fills reaching
// just past, or just short of, what was drawn before them, and calls drawn twice running.
class RandomPage {
 public:
  explicit RandomPage(unsigned seed) : rng_(seed) {
    for (int i = 0; i < 70; ++i) add();
  }
  const std::vector<DrawCall>& calls() const { return calls_; }

 private:
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // The whole numbers lessons place most calls at, or anywhere.
  float place(float lo, float hi) { return pick(3) ? std::round(uniform(lo, hi)) : uniform(lo, hi); }

  void add() {
    const int kind = pick(20);
    if (kind == 0 && !calls_.empty()) return calls_.push_back(calls_.back());  // drawn twice running
    if (kind == 1 && !calls_.empty()) {
      // An earlier call drawn again, in its colour or another: over a wipe that leaves part of
      // it showing, over other calls, or erasing it in the page colour.
      DrawCall again = calls_[pick(static_cast<int>(calls_.size()))];
      if (pick(2)) again.colour = pick(3) ? platform::kPageColour : pick(16);
      return calls_.push_back(again);
    }
    DrawCall c{.pen = 1 + pick(5)};
    c.colour = pick(16);
    const float x = place(-20, 1380), y = place(-20, 730);
    if (kind <= 5) {
      static const char* const kTexts[] = {"１", "２", "－", "／", "入力", "。", "x", "ax+b", "√", "Ｘ"};
      c.op = DrawCall::Op::Text;
      texts_.emplace_back(kTexts[pick(10)]);
      c.text = texts_.back();
      c.x1 = x, c.y1 = y;
      c.bold = pick(4) != 0;
      if (pick(4) == 0) {
        c.face = platform::Face::Serif, c.italic = true, c.size = 8, c.x2 = 10, c.y2 = 7;
      } else {
        static const float kSizes[] = {11, 14, 16};
        c.size = kSizes[pick(3)], c.x2 = 1.0f + pick(4), c.y2 = 1.0f + pick(3);
      }
    } else if (kind <= 7) {
      c.op = DrawCall::Op::Disc;
      c.x1 = x, c.y1 = y, c.x2 = pick(3) ? 4 : place(0, 60);
    } else if (kind <= 10) {
      static const DrawCall::Op kOps[] = {DrawCall::Op::Line, DrawCall::Op::Box, DrawCall::Op::Fill};
      c.op = kOps[pick(3)];
      c.x1 = x, c.y1 = y, c.x2 = place(x - 300, x + 300), c.y2 = place(y - 200, y + 200);
      c.fill = pick(16);
      c.style = pick(4) ? platform::LineStyle::Solid : platform::LineStyle::Dash;
    } else if (kind <= 12) {
      c.op = pick(2) ? DrawCall::Op::Poly : DrawCall::Op::Polygon;
      c.fill = pick(16);
      points_.emplace_back();
      for (int i = 2 + pick(4); i > 0; --i) points_.back().push_back({place(x - 80, x + 80), place(y - 80, y + 80)});
      c.pts = points_.back();
    } else {
      // A fill over a call drawn before, each edge a few pixels either side of where that
      // call may leave ink (a wipe in the page colour, mostly), or now and then the page.
      c.op = DrawCall::Op::Fill;
      const platform::LogicalBox ink = calls_.empty() ? platform::LogicalBox{0, 0, 1365, 719}
                                                      : platform::ink_of(calls_[pick(static_cast<int>(calls_.size()))]).box;
      c.x1 = static_cast<float>(std::max(ink.l, -30.0)) - uniform(-1, 4);
      c.y1 = static_cast<float>(std::max(ink.t, -30.0)) - uniform(-1, 4);
      c.x2 = static_cast<float>(std::min(ink.r, 1400.0)) + uniform(-1, 4) - 1;
      c.y2 = static_cast<float>(std::min(ink.b, 750.0)) + uniform(-1, 4) - 1;
      if (pick(10) == 0) c.x1 = c.y1 = place(-1, 0.5f), c.x2 = place(1364, 1367), c.y2 = place(718, 721);
      c.colour = c.fill = pick(4) ? platform::kPageColour : pick(16);
    }
    calls_.push_back(c);
  }

  std::mt19937 rng_;
  std::vector<DrawCall> calls_;
  std::deque<std::string> texts_;
  std::deque<std::vector<platform::Point>> points_;
};

// Random pages, drawn at random sizes from the smallest the window shows up (resized half
// way from another), show what painting the calls kept anew shows; and what painting every
// call shows but at the edges of fills and in the areas of calls drawn again, where a trace
// of what they hide may be left (a call drawn twice running is painted once).
TEST(Canvas, RandomPagesShowWhatPaintingTheCallsKeptAnewShows) {
  std::mt19937 sizes(20261213);
  auto size = [&] {
    for (;;) {
      const int w = std::uniform_int_distribution<int>(300, 2400)(sizes);
      const int h = std::uniform_int_distribution<int>(200, 1400)(sizes);
      if (scale_of(w, h) >= platform::kSmallestScale) return std::pair{w, h};
    }
  };
  std::size_t drawn = 0, kept = 0;
  for (unsigned seed = 0; seed < 16; ++seed) {
    const auto [w, h] = size();
    const auto first = size();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(w) + "x" + std::to_string(h) + " from " +
                 std::to_string(first.first) + "x" + std::to_string(first.second));
    const RandomPage page(seed);
    EXPECT_TRUE(agrees_anew(page.calls(), {w, h}, first));
    const std::unique_ptr<Canvas> c = fed(page.calls(), {w, h});
    const std::unique_ptr<platform::Painter> plain = plain_painter(w, h);
    std::vector<bool> allowed = fill_edges(page.calls(), w, h);
    for (std::size_t n = 0; n < page.calls().size(); ++n) {
      const DrawCall& call = page.calls()[n];
      if (n > 0 && platform::same_call(call, page.calls()[n - 1])) continue;
      platform::paint_call(*plain, call);
      for (std::size_t e = 0; e + 1 < n; ++e) {
        if (!platform::same_shape(page.calls()[e], call)) continue;
        const platform::Ink ink = platform::ink_of(call);
        const double s = scale_of(w, h), dx = (w - 1366 * s) / 2, dy = (h - 720 * s) / 2, m = ink.reach + 1;
        for (int y = std::max(0, static_cast<int>(ink.box.t * s + dy - m)); y < std::min(h, static_cast<int>(ink.box.b * s + dy + m)); ++y)
          for (int x = std::max(0, static_cast<int>(ink.box.l * s + dx - m)); x < std::min(w, static_cast<int>(ink.box.r * s + dx + m)); ++x)
            allowed[static_cast<std::size_t>(y) * w + x] = true;
      }
    }
    EXPECT_TRUE(same_but_at(*plain, *c, allowed)) << "against painting every call";
    drawn += page.calls().size();
    kept += c->kept_calls();
  }
  EXPECT_LT(kept, drawn * 3 / 4) << "the pages drop hidden calls";
}

// A prompt resized again and again while its dot blinks, on or off at each size, shows what
// a canvas of the last size fed the same calls shows, the dot's edge included.
TEST(Canvas, APromptResizedWhileItsDotBlinksShowsWhatAFreshCanvasShows) {
  const std::pair<int, int> sizes[] = {{1920, 1080}, {683, 360}, {1000, 700}, {1367, 721}, {911, 480}};
  std::vector<DrawCall> calls = {text(1008, 648, "入力"), dot(5)};
  Canvas c(1920, 1080);
  for (const DrawCall& call : calls) c.draw(call);
  for (int i = 0; i < 50; ++i) {
    const auto [w, h] = sizes[i % 5];
    c.resize(w, h);
    for (int blink = 0; blink <= i % 3; ++blink) {
      calls.push_back(dot(calls.back().colour == 5 ? 15 : 5));
      c.draw(calls.back());
    }
    const std::unique_ptr<Canvas> fresh = fed(calls, {w, h});
    ASSERT_TRUE(all_pixels(c) == all_pixels(*fresh)) << "after " << i + 1 << " resizes";
    ASSERT_EQ(c.kept_calls(), 2u);
  }
}

// Plays `calls` into one canvas at each of `sizes` in turn, resized to the next after an even
// share of them. Before each resize and at the end, the canvas shows what a canvas of that
// size fed the same calls shows, what painting the calls it keeps anew (a resize to the
// same size) shows, and what a screen sent its damage after every call shows, pixel for pixel.
testing::AssertionResult exact_at_every_size(const std::vector<DrawCall>& calls,
                                             const std::vector<std::pair<int, int>>& sizes) {
  Canvas c(sizes[0].first, sizes[0].second);
  // What a screen sent the damage after every call shows.
  std::vector<std::uint32_t> screen;
  auto send = [&] {
    for (const platform::DeviceRect& r : c.take_damage()) {
      const std::vector<std::uint32_t> px = platform::testing::read_pixels(c, r);
      for (int y = r.y0; y < r.y1; ++y)
        std::copy_n(px.begin() + (y - r.y0) * (r.x1 - r.x0), r.x1 - r.x0, screen.begin() + y * c.width() + r.x0);
    }
  };
  std::size_t drawn = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto [w, h] = sizes[i];
    if (i > 0) c.resize(w, h);
    screen.assign(static_cast<std::size_t>(w) * h, 0);
    send();
    for (const std::size_t until = calls.size() * (i + 1) / sizes.size(); drawn < until; ++drawn) {
      c.draw(calls[drawn]);
      send();
    }
    const std::vector<DrawCall> so_far(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(drawn));
    const std::string name = std::to_string(w) + "x" + std::to_string(h) + " after " + std::to_string(drawn) + " calls";
    for (std::uint32_t& p : screen) p &= 0xFFFFFF;
    if (screen != all_pixels(c)) return testing::AssertionFailure() << "at " << name << ": the damage sent leaves other pixels";
    if (const std::string d = differences(c, *fed(so_far, {w, h})); !d.empty())
      return testing::AssertionFailure() << "at " << name << ", against a fresh canvas: " << d;
    const std::vector<std::uint32_t> before = all_pixels(c);
    c.resize(w, h);
    if (all_pixels(c) != before) return testing::AssertionFailure() << "at " << name << ": painted anew, other pixels";
  }
  return testing::AssertionSuccess();
}

// Random calls of every kind the surface has, anywhere on the page and past its edges: every
// pen, colour, style, face, size, magnification, bold and italic, discs and polygons of any
// size, and what pages do with them: calls drawn again in another colour or erased in the
// page colour, drawn twice running, wipes and fills over what was drawn, a clear now and then.
class AnyCalls {
 public:
  AnyCalls(unsigned seed, int count) : rng_(seed) {
    for (int i = 0; i < count; ++i) add();
  }
  const std::vector<DrawCall>& calls() const { return calls_; }

 private:
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // A whole number (as lessons place most calls), a half, or anything.
  float place(float lo, float hi) {
    const float v = uniform(lo, hi);
    return pick(3) == 0 ? v : pick(2) ? std::round(v) : std::round(v) + 0.5f;
  }
  int colour() { return pick(3) == 0 ? platform::kPageColour : pick(16); }

  void add() {
    const int kind = pick(40);
    if (kind == 0) return calls_.push_back({.op = DrawCall::Op::Clear});
    if (kind <= 2 && !calls_.empty()) return calls_.push_back(calls_.back());
    if (kind <= 7 && !calls_.empty()) {
      DrawCall again = calls_[pick(static_cast<int>(calls_.size()))];
      again.colour = pick(2) ? platform::kPageColour : pick(16);
      again.fill = pick(2) ? again.colour : pick(16);
      return calls_.push_back(again);
    }
    DrawCall c{.colour = colour(), .fill = colour(), .pen = 1 + pick(6)};
    c.style = pick(3) ? platform::LineStyle::Solid : platform::LineStyle::Dash;
    const float x = place(-40, 1406), y = place(-40, 760);
    const float reach = pick(3) ? 60 : 700;
    switch (pick(7)) {
      case 0: c.op = DrawCall::Op::Line; break;
      case 1: c.op = DrawCall::Op::Box; break;
      case 2: c.op = DrawCall::Op::Fill; break;
      case 3: c.op = DrawCall::Op::Disc; break;
      case 4: c.op = DrawCall::Op::Poly; break;
      case 5: c.op = DrawCall::Op::Polygon; break;
      default: c.op = DrawCall::Op::Text; break;
    }
    c.x1 = x, c.y1 = y;
    if (c.op == DrawCall::Op::Line || c.op == DrawCall::Op::Box || c.op == DrawCall::Op::Fill) {
      c.x2 = pick(6) == 0 ? x : place(x - reach, x + reach);
      c.y2 = pick(6) == 0 ? y : place(y - reach, y + reach);
      if (c.op == DrawCall::Op::Fill && pick(3) == 0) c.colour = c.fill;
    } else if (c.op == DrawCall::Op::Disc) {
      c.x2 = pick(2) ? 4 : place(0, reach / 4);
    } else if (c.op == DrawCall::Op::Poly || c.op == DrawCall::Op::Polygon) {
      points_.emplace_back();
      for (int i = 1 + pick(6); i > 0; --i) points_.back().push_back({place(x - reach, x + reach), place(y - reach, y + reach)});
      c.pts = points_.back();
    } else {
      static const char* const kTexts[] = {"j", "fjgy", "ax+b", "Q@W", "入力", "あ漢字", "①√±", "ｊｇ", "ﾀｱﾝ", "＜メニュー＞", "「j」"};
      texts_.emplace_back(kTexts[pick(11)]);
      c.text = texts_.back();
      c.face = pick(2) ? platform::Face::Gothic : platform::Face::Serif;
      c.bold = pick(2) != 0, c.italic = pick(2) != 0;
      static const float kSizes[] = {8, 11, 14, 16, 24};
      c.size = kSizes[pick(5)], c.x2 = 1.0f + pick(4), c.y2 = 1.0f + pick(4);
      if (pick(4) == 0) c.x2 = 10, c.y2 = 7;
    }
    calls_.push_back(c);
  }

  std::mt19937 rng_;
  std::vector<DrawCall> calls_;
  std::deque<std::string> texts_;
  std::deque<std::vector<platform::Point>> points_;
};

// Random calls of every kind, played at sizes from the smallest scale the window shows to a
// 4K screen's, fractional ones among them, resized among them: the canvas shows what a fresh
// canvas fed the same calls shows and what painting the calls it keeps anew shows.
TEST(Canvas, AnyCallsAtAnySizeShowWhatAFreshCanvasShows) {
  const std::pair<int, int> sizes[] = {{683, 360}, {1000, 700}, {1366, 720}, {1921, 1003},
                                       {911, 480}, {1367, 721}, {1111, 555}, {3840, 2160}};
  std::mt19937 pick(20261213);
  for (unsigned seed = 0; seed < 240; ++seed) {
    std::vector<std::pair<int, int>> played;
    // A 4K screen's size in one sequence of ten: each of its images is 33 MB.
    for (int i = 0; i < 3; ++i) played.push_back(sizes[std::uniform_int_distribution<int>(0, seed % 10 == 0 ? 7 : 6)(pick)]);
    const AnyCalls calls(seed, 36);
    ASSERT_TRUE(exact_at_every_size(calls.calls(), played)) << "seed " << seed;
  }
}

// A small dot drawn and erased (drawn again in the page colour) over slanted lines of thick
// pens, again and again, at every size: the canvas shows what a fresh canvas fed the same
// calls shows, and what painting the calls it keeps anew shows.
TEST(Canvas, ADotDrawnAndErasedOverSlantedLinesLeavesNoTrace) {
  const std::pair<int, int> sizes[] = {{683, 360}, {1000, 700}, {1366, 720}, {1921, 1003}, {3840, 2160}, {911, 480}, {1367, 721}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
    std::vector<DrawCall> calls;
    for (int pen = 3; pen <= 5; ++pen) {
      for (int slope = 1; slope <= 4; ++slope) {
        const float x = 100.0f + 300 * (slope - 1), y = 100.0f + 180 * (pen - 3);
        calls.push_back({.op = DrawCall::Op::Line, .x1 = x, .y1 = y, .x2 = x + 40 * slope, .y2 = y + 150 - 30 * slope,
                         .colour = 0, .pen = pen});
        const float t = 0.3f + 0.1f * slope;
        for (int blink = 0; blink < 3; ++blink) {
          for (int colour : {5, platform::kPageColour}) {
            calls.push_back({.op = DrawCall::Op::Disc, .x1 = std::round(x + 40 * slope * t),
                             .y1 = std::round(y + (150 - 30 * slope) * t), .x2 = 4, .colour = colour, .pen = 3});
          }
        }
      }
    }
    EXPECT_TRUE(exact_at_every_size(calls, {size}));
    EXPECT_TRUE(exact_at_every_size(calls, {{683, 360}, size}));
  }
}

// Bold text at each of the page's edges, its cells inside the page or just past it, then a
// clear, at sizes with margins beside the page, above and below it, or none: the canvas that
// stayed shows what a fresh canvas of that size shows after the clear, the page colour all
// over, margins included (Cairo places a synthetic bold's glyph by extents short of its ink).
TEST(Canvas, BoldTextAtThePagesEdgesLeavesNothingPastThemAfterAClear) {
  const std::pair<int, int> sizes[] = {{1600, 720}, {1366, 900}, {1921, 1003}, {911, 480}, {700, 720}, {3840, 2160}};
  const struct {
    platform::Face face;
    bool italic;
    float size, h, v;
    const char* s;
    float cells;  // its width in cells (a one-byte character is half of one)
  } texts[] = {{platform::Face::Gothic, false, 40, 2, 3, "答", 1},   {platform::Face::Gothic, false, 16, 3, 2, "漢W", 1.5},
               {platform::Face::Gothic, false, 24, 1, 1, "■", 1},    {platform::Face::Serif, true, 8, 10, 7, "x", 0.5},
               {platform::Face::Serif, false, 14, 4, 4, "M", 0.5}};
  std::vector<DrawCall> calls;
  for (const auto& t : texts) {
    DrawCall c = text(0, 0, t.s);
    c.face = t.face, c.italic = t.italic, c.bold = true, c.size = t.size, c.x2 = t.h, c.y2 = t.v;
    const float w = t.size * t.h * t.cells, h = t.size * t.v;
    // The cell's edge on the page's, a pixel or two inside it, or one past it.
    for (const float in : {0.0f, 0.5f, 1.0f, 2.0f, -1.0f}) {
      for (const float along : {0.2f, 0.6f}) {
        c.x1 = in, c.y1 = along * (720 - h);
        calls.push_back(c);
        c.x1 = 1366 - w - in;
        calls.push_back(c);
        c.x1 = along * (1366 - w), c.y1 = in;
        calls.push_back(c);
        c.y1 = 720 - h - in;
        calls.push_back(c);
      }
    }
  }
  calls.push_back({.op = DrawCall::Op::Clear});
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.first) + "x" + std::to_string(size.second));
    EXPECT_EQ(differences(*fed(calls, size), *fed({calls.back()}, size)), "");
    EXPECT_TRUE(exact_at_every_size(calls, {size}));
  }
}

// A wipe, or a fill in the page colour over part of the page, after a small drawing changes,
// and so sends, little more than that drawing.
TEST(Canvas, AWipeSendsOnlyWhereSomethingWasDrawn) {
  const DrawCall wipes[] = {
      {.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 1760, .y2 = 1800, .colour = 15, .fill = 15, .pen = 3},
      {.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 700, .y2 = 400, .colour = 15, .fill = 15, .pen = 3},
  };
  for (const DrawCall& wipe : wipes) {
    SCOPED_TRACE(wipe.x2);
    Canvas c(1920, 1011);
    c.draw({.op = DrawCall::Op::Clear});
    c.draw(text(10, 10, "次"));
    c.take_damage();
    c.draw(wipe);
    long area = 0;
    for (const auto& r : c.take_damage()) area += r.area();
    EXPECT_GT(area, 0);
    EXPECT_LE(area, 2 * 64 * 64);
    // The drawing is gone: the next wipe has nothing left to change.
    c.draw(wipe);
    EXPECT_FALSE(c.changed());
  }
}

}  // namespace
