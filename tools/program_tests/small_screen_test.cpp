// The whole page on a small screen: a full-screen window on an X server of the test's own,
// its screen below the page at the smallest scale the canvas paints it at, fits the screen
// and shows every corner of the page; made smaller still by another client (no window manager
// holds it to its minimum), it shows the whole page shrunk, still painted at that scale.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/painter.h"
#include "platform/testing/window_testing.h"
#include "platform/testing/second_x_client.h"
#include "platform/testing/own_server.h"

namespace {

// A page with a square of its own colour in each corner, 60 pixels a side.
struct Corner {
  float x, y;
  int colour;
};
constexpr Corner kCorners[] = {{0, 0, 3}, {1306, 0, 2}, {0, 660, 1}, {1306, 660, 12}};

void draw_corners(platform::Surface& s) {
  for (const Corner& c : kCorners) s.fill(c.x, c.y, c.x + 59, c.y + 59, c.colour, c.colour);
}

// Whether `shown` shows each corner's square at the middle of where the page, scaled to fit
// and centred, puts it.
testing::AssertionResult shows_every_corner(const platform::testing::WindowPixels& shown) {
  if (shown.pixels.empty()) return testing::AssertionFailure() << "the window shows nothing";
  const double s = std::min(shown.width / 1366.0, shown.height / 720.0);
  const double dx = (shown.width - 1366 * s) / 2, dy = (shown.height - 720 * s) / 2;
  for (const Corner& c : kCorners) {
    const int x = static_cast<int>((c.x + 30) * s + dx), y = static_cast<int>((c.y + 30) * s + dy);
    const std::uint32_t got = shown.pixels[static_cast<std::size_t>(y) * shown.width + x];
    if (got != platform::palette_rgb(c.colour))
      return testing::AssertionFailure() << "at " << x << "," << y << " of " << shown.width << "x" << shown.height
                                         << ": " << std::hex << got << ", not the corner's " << platform::palette_rgb(c.colour);
  }
  return testing::AssertionSuccess();
}

TEST(SmallScreen, TheWindowFitsTheScreenAndShowsTheWholePage) {
  const struct {
    const char* screen;
    int width, height;
  } screens[] = {{"640x480", 640, 480}, {"600x300", 600, 300}, {"320x240", 320, 240}};
  const std::pair<int, int> forced[] = {{300, 200}, {100, 50}};
  const char* display = std::getenv("DISPLAY");
  const std::string shared = display ? display : "";
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.screen);
    platform::testing::OwnServer server(screen.screen);
    if (!server.started()) GTEST_SKIP() << "no Xvfb";
    setenv("DISPLAY", server.display().c_str(), 1);
    {
      auto w = platform::testing::open_window("Pelimar");
      ASSERT_NE(w, nullptr) << SDL_GetError();
      draw_corners(*w);
      platform::testing::present_now(*w);
      platform::testing::SecondXClient user(server.display().c_str());
      const platform::testing::XWindow window = platform::testing::x_window(*w);
      platform::testing::WindowPixels shown;
      {
        platform::testing::HangGuard guard("the window never showed wholly on the screen");
        while ((shown = user.shown(window)).pixels.empty()) w->poll_key();
      }
      EXPECT_LE(shown.width, screen.width);
      EXPECT_LE(shown.height, screen.height);
      EXPECT_TRUE(shows_every_corner(shown));
      // Made smaller than any hint allows: the page is painted at the smallest scale still,
      // and shown whole.
      for (const auto& [width, height] : forced) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ASSERT_TRUE(user.resize(window, width, height));
        ASSERT_TRUE(platform::testing::wait_for_size(*w, width, height));
        platform::testing::present_now(*w);
        EXPECT_TRUE(shows_every_corner(user.shown(window)));
        const auto [painted_w, painted_h] = platform::testing::painted_size(*w);
        EXPECT_GE(std::min(painted_w / 1366.0, painted_h / 720.0), platform::kSmallestScale);
      }
    }
    SDL_Quit();  // the next screen is another server's
  }
  if (shared.empty()) {
    unsetenv("DISPLAY");
  } else {
    setenv("DISPLAY", shared.c_str(), 1);
  }
}

}  // namespace
