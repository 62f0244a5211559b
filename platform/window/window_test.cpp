// Runs the real window back-end; needs a display (the test command starts Xvfb for it).
#include "platform/window/window.h"
#include "platform/testing/window_testing.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

#include "platform/testing/hang_guard.h"
#include "platform/testing/own_server.h"
#include "platform/testing/second_x_client.h"
// After gtest, whose names X.h would clobber.
#include <SDL_syswm.h>

namespace {

bool have_display() { return std::getenv("DISPLAY") != nullptr; }

// An X server of the test's own, made the display for its lifetime. What the server reports
// drawn into a window (DAMAGE) is only what is visible of it, so a test that reads it must not
// share a screen where other tests' windows may cover its own.
class OwnDisplay {
 public:
  OwnDisplay() {
    if (const char* d = std::getenv("DISPLAY")) was_ = d;
    if (server_.started()) setenv("DISPLAY", server_.display().c_str(), 1);
  }
  ~OwnDisplay() {
    if (was_) setenv("DISPLAY", was_->c_str(), 1);
    else unsetenv("DISPLAY");
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;
  bool started() const { return server_.started(); }

 private:
  platform::testing::OwnServer server_;
  std::optional<std::string> was_;
};

// SDL's window whose X window is `x`.
SDL_Window* sdl_window_of(platform::testing::XWindow x) {
  for (Uint32 id = 1; id < 100; ++id) {
    SDL_Window* w = SDL_GetWindowFromID(id);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (w && SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.window == x) return w;
  }
  return nullptr;
}

// The next key the window reads; window events and the idle wait's end may end polls first.
std::string next_key(platform::Surface& w) {
  platform::testing::HangGuard guard("a key the server sent never came");
  for (;;) {
    std::string k = w.poll_key();
    if (!k.empty()) return k;
  }
}

// A poll's sleep with nothing to do, as told from outside: asleep in poll() for longer than a
// frame (16 ms) lasts.
constexpr int kLongerThanAFrameMs = 100;

// Keys and closing come as a user's do, from the X server (sent by a second client).
TEST(Window, DrawsReadsRealKeysAndEndsWhenClosed) {
  if (!have_display()) GTEST_SKIP() << "no display";
  auto w = platform::testing::open_window("Pelimar", 683, 360);
  ASSERT_NE(w, nullptr);
  w->clear();
  w->fill(22, 10, 1342, 610, 15, 10);
  w->text(264, 30, 2, 3, 15, "＜Pelimar　メニュー＞");
  platform::testing::SecondXClient user;
  const platform::testing::XWindow window = platform::testing::x_window(*w);
  ASSERT_NE(window, 0u);
  for (const char* k : {"1", "\r", "\b", "\f", "-"}) {
    ASSERT_TRUE(user.press_key(window, k));
    EXPECT_EQ(next_key(*w), k);
  }
  // With nothing pending a poll answers "" after a while.
  {
    platform::testing::HangGuard guard("an idle poll never came back");
    EXPECT_EQ(w->poll_key(), "");
  }
  ASSERT_TRUE(user.ask_to_close(window));
  platform::testing::HangGuard guard("closing the window never ended its polls");
  EXPECT_THROW(
      for (;;) w->poll_key(), platform::Stop);
}

// A poll with nothing to do sleeps until something happens: a key pressed meanwhile is what
// the poll returns, and closing the window ends it. Both come through the X server, sent by
// a second client once the polling thread is seen asleep in a wait longer than a frame (the
// idle one); a poll that slept anywhere else (or spun) would never be seen so, and the guard
// fails the test.
TEST(Window, AKeyOrClosingEndsAnIdlePoll) {
  if (!have_display()) GTEST_SKIP() << "no display";
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "closing the window" : "a key");
    auto w = platform::testing::open_window("Pelimar", 683, 360);
    ASSERT_NE(w, nullptr);
    platform::testing::SecondXClient user;
    const platform::testing::XWindow window = platform::testing::x_window(*w);
    ASSERT_NE(window, 0u);
    const pid_t polling = static_cast<pid_t>(syscall(SYS_gettid));
    std::atomic<bool> polled{false};
    std::thread other([&] {
      while (!platform::testing::asleep_in_poll(polling, kLongerThanAFrameMs)) {
        if (polled) return;  // the polls ended without it: the checks below fail
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (close) {
        user.ask_to_close(window);
      } else {
        user.press_key(window, "7");
      }
    });
    platform::testing::HangGuard guard("an idle poll slept through a key or the window's closing");
    std::string got;
    bool stopped = false;
    try {
      // Window events (shown, exposed) and the idle wait's end may end a poll first.
      while (got.empty()) got = w->poll_key();
    } catch (const platform::Stop& s) {
      stopped = s.why == platform::Stop::Why::WindowClosed;
    }
    polled = true;
    other.join();
    EXPECT_EQ(stopped, close);
    EXPECT_EQ(got, close ? "" : "7");
  }
}

// Where no display can be had SDL would fall back to a driver that shows nothing; the
// program refuses that (its test starts the programs), unless the user names the driver.
TEST(Window, ADriverTheUserNamesIsUsedEvenOneThatShowsNothing) {
  SDL_Quit();  // video as at a program's start, whatever an earlier test here opened
  std::string display = have_display() ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string driver;
  const int code = platform::run_window("pelimar", "Pelimar", [&](platform::Surface&) {
    const char* d = SDL_GetCurrentVideoDriver();
    driver = d ? d : "";
  });
  unsetenv("SDL_VIDEODRIVER");
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(driver, "offscreen");
}

TEST(Window, ProgramEndsCleanlyWhenTheWindowIsClosedDuringAWait) {
  if (!have_display()) GTEST_SKIP() << "no display";
  bool asked = false, reached = false;
  int code = platform::run_window("pelimar", "Pelimar", [&](platform::Surface& s) {
    s.text(10, 10, 1, 1, 0, "何かキーを押して下さい。");
    platform::testing::SecondXClient user;
    asked = user.ask_to_close(platform::testing::x_window(s));
    platform::testing::HangGuard guard("closing the window never ended its key wait");
    while (asked) s.poll_key();  // a key wait that only closing can end
    reached = true;
  });
  EXPECT_TRUE(asked);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(reached);
}

// Another client destroys the program's window while it waits for a key (as
// `xdotool windowclose` does; its connection stays open): the program ends as closing the
// window does, printing nothing. Run in a process of its own, which only that end ends.
TEST(WindowLoss, DestroyedByAnotherClientEndsTheProgramAsClosingDoes) {
  if (!have_display()) GTEST_SKIP() << "no display";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        platform::testing::HangGuard guard("the program ran on after its window was destroyed");
        std::exit(platform::run_window("pelimar", "Pelimar", [](platform::Surface& s) {
          s.text(10, 10, 1, 1, 0, "何かキーを押して下さい。");
          platform::testing::SecondXClient other;
          other.destroy(platform::testing::x_window(s));
          for (;;) s.poll_key();
        }));
      },
      ::testing::ExitedWithCode(0), "^$");
}

// Waiting for events, SDL has whoever adds one from another thread (SDL's own threads do, for
// a device plugged in or a timer) wake it by a request to its window, sent on a second
// connection of its own; the server may see that request only after the window is
// destroyed, and its error reach the program only while it closes that connection, that is
// while it shuts down. Here another client holds the server (grabs it) from before the
// request is sent until it has destroyed the window, which makes that order certain. The
// event itself is one the window ignores: the window's destruction is what ends the program.
TEST(WindowLoss, AWakeUpReachingTheServerAfterTheWindowIsGoneEndsQuietly) {
  if (!have_display()) GTEST_SKIP() << "no display";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        platform::testing::HangGuard guard("the program never ended");
        std::exit(platform::run_window("pelimar", "Pelimar", [](platform::Surface& s) {
          platform::testing::SecondXClient other;
          const platform::testing::XWindow window = platform::testing::x_window(s);
          // Off the screen first (as SDL hides it, taking the unmapping in), so that destroying
          // it unmaps nothing: SDL would answer that at once with a request to the window,
          // whose error would come before the shutdown.
          SDL_HideWindow(sdl_window_of(window));
          const pid_t waiting = static_cast<pid_t>(syscall(SYS_gettid));
          std::jthread closer([&] {
            // Until the program sleeps in SDL's wait, where a new event makes SDL send the request.
            while (!platform::testing::asleep_in_poll(waiting, kLongerThanAFrameMs))
              std::this_thread::sleep_for(std::chrono::milliseconds(1));
            other.grab_server();
            SDL_Event e{};
            e.type = SDL_USEREVENT;
            SDL_PushEvent(&e);  // sends the request, which the server holds
            other.destroy(window);
            other.ungrab_server();  // now it meets the window gone
          });
          for (;;) s.poll_key();
        }));
      },
      ::testing::ExitedWithCode(0), "^$");
}


}  // namespace

namespace {

using platform::Surface;

// A small page: a wipe that starts it, a banner, a frame, Gothic and serif text, a figure.
void draw_page(Surface& s) {
  s.set_pen_width(3);
  s.text(40, 40, 2, 2, 3, "前のページ");  // wiped at once: never seen again
  s.fill_rel(0, 0, 1760, 1800, 15, 15);
  s.fill(96, 657, 400, 693, 13, 4);
  s.set_font_name("ｺﾞｼｯｸ");
  s.set_font_size(16);
  s.text(128, 666, 1, 1, 9, "何かキーを押して下さい。");
  s.box(40, 60, 700, 300, 10, platform::LineStyle::Dash);
  s.text(264, 100, 2, 3, 0, "x^2+px+q=0 の解");
  s.set_font_name("Times New Roman");
  s.set_italic(true);
  s.text(300, 200, 3, 3, 5, "ax+b");
  s.set_italic(false);
  s.set_pen_width(1);
  s.line(800, 100, 1200, 500, 0, platform::LineStyle::Solid);
  const platform::Point tri[] = {{900, 500}, {1100, 500}, {1000, 350}};
  s.polygon(tri, 2, 14);
  s.disc(1000, 450, 20, 3);
}

TEST(WindowBlink, EveryOffPhaseLeavesTheScreenByteForByteAsBefore) {
  if (!have_display()) GTEST_SKIP() << "no display";
  const OwnDisplay own;
  if (!own.started()) GTEST_SKIP() << "no Xvfb";
  struct Case {
    const char* where;
    float x, y;
    bool on_white;  // the dot sits on the bare page
  } cases[] = {
      {"on the bare page", 1064, 656, true},
      {"over the banner's border and text", 403, 664, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    auto w = platform::testing::open_window("Pelimar", 683, 360);
    ASSERT_NE(w, nullptr) << SDL_GetError();
    draw_page(*w);
    w->set_pen_width(3);
    platform::testing::present_now(*w);
    platform::testing::SecondXClient screen;
    ASSERT_TRUE(screen.watch(platform::testing::x_window(*w)));
    screen.sent();
    const auto before = platform::testing::shown_page(*w).pixels;
    std::vector<std::uint32_t> first_off;
    std::vector<bool> sent;  // whether anything was sent in each round
    for (int i = 0; i < 100; ++i) {
      w->disc(c.x, c.y, 4, 5);  // on, and shown: a prompt waits with the dot on
      platform::testing::present_now(*w);
      w->disc(c.x, c.y, 4, 15);  // off
      const auto now = platform::testing::shown_page(*w).pixels;
      if (i == 0) first_off = now;
      ASSERT_EQ(now, first_off) << "off phase " << i;
      sent.push_back(!screen.sent().empty());
    }
    // Blinking settles at once: from the third round on nothing is sent. On the bare page
    // the off phase is the page as it was, and only the first "on" is ever sent.
    EXPECT_EQ(std::count(sent.begin() + 2, sent.end(), true), 0);
    if (c.on_white) {
      EXPECT_EQ(first_off, before);
      EXPECT_TRUE(sent[0]);
      EXPECT_FALSE(sent[1]);
    }
  }
}

TEST(WindowResize, PaintsThePageAnewAsIfDrawnAtTheNewSize) {
  if (!have_display()) GTEST_SKIP() << "no display";
  auto direct = platform::testing::open_window("Pelimar", 1366, 720);
  ASSERT_NE(direct, nullptr);
  draw_page(*direct);
  platform::testing::present_now(*direct);
  const auto want = platform::testing::shown_page(*direct);
  direct.reset();

  auto w = platform::testing::open_window("Pelimar", 683, 360);
  ASSERT_NE(w, nullptr);
  draw_page(*w);
  platform::testing::present_now(*w);
  ASSERT_TRUE(platform::testing::resize_window(*w, 1366, 720));
  platform::testing::present_now(*w);
  const auto got = platform::testing::shown_page(*w);
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  EXPECT_TRUE(got.pixels == want.pixels) << "the resized page differs from one drawn at that size";
}

// A prompt whose dot blinks while the window is resized again and again (the dot on at some
// sizes, off at others) shows at the last size what a window opened at that size and given
// the same calls shows, the dot's edge included.
TEST(WindowResize, APromptResizedWhileItsDotBlinksShowsWhatAFreshWindowShows) {
  if (!have_display()) GTEST_SKIP() << "no display";
  auto prompt = [](platform::Surface& s, int blinks) {
    s.set_pen_width(1);
    s.text(1008, 648, 1, 1, 0, "入力");
    s.set_pen_width(3);
    for (int i = 0; i <= blinks; ++i) s.disc(1064, 656, 4, i % 2 == 0 ? 5 : 15);
  };
  const std::pair<int, int> sizes[] = {{1000, 700}, {683, 360}, {1367, 721}, {911, 480}};
  auto w = platform::testing::open_window("Pelimar", 683, 360);
  ASSERT_NE(w, nullptr);
  prompt(*w, 0);
  int blinks = 0;
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(platform::testing::resize_window(*w, sizes[i % 4].first, sizes[i % 4].second));
    for (int b = 0; b <= i % 3; ++b) w->disc(1064, 656, 4, ++blinks % 2 == 0 ? 5 : 15);
  }
  platform::testing::present_now(*w);
  const auto got = platform::testing::shown_page(*w);
  w.reset();
  auto fresh = platform::testing::open_window("Pelimar", got.width, got.height);
  ASSERT_NE(fresh, nullptr);
  prompt(*fresh, blinks);
  platform::testing::present_now(*fresh);
  const auto want = platform::testing::shown_page(*fresh);
  ASSERT_EQ(want.width, got.width);
  ASSERT_EQ(want.height, got.height);
  EXPECT_TRUE(got.pixels == want.pixels) << "after 12 resizes and " << blinks << " blinks";
}

// Marks the window events a test puts in SDL's queue; while a HeldBack lives, every other
// window event is dropped, so that what the desktop does meanwhile (another test's window
// uncovering this one) cannot pass for one of them.
constexpr Sint32 kTestEventMark = 0x7e57;
struct HeldBack {
  HeldBack() {
    SDL_SetEventFilter(
        [](void*, SDL_Event* e) { return e->type != SDL_WINDOWEVENT || e->window.data2 == kTestEventMark ? 1 : 0; },
        nullptr);
  }
  ~HeldBack() { SDL_SetEventFilter(nullptr, nullptr); }
};

// The whole page is shown again only after an event that may have cost the window its
// pixels on the screen; focus, the pointer crossing it or a move costs none, and sends nothing.
TEST(WindowPresent, OnlyAWindowThatMayHaveLostItsPixelsIsShownWhole) {
  if (!have_display()) GTEST_SKIP() << "no display";
  const OwnDisplay own;
  if (!own.started()) GTEST_SKIP() << "no Xvfb";
  auto w = platform::testing::open_window("Pelimar", 683, 360);
  ASSERT_NE(w, nullptr);
  const HeldBack held_back;
  draw_page(*w);
  struct Case {
    const char* what;
    SDL_WindowEventID event;
    bool whole;
  } cases[] = {
      {"focus gained", SDL_WINDOWEVENT_FOCUS_GAINED, false}, {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, false},
      {"pointer entered", SDL_WINDOWEVENT_ENTER, false},    {"pointer left", SDL_WINDOWEVENT_LEAVE, false},
      {"moved", SDL_WINDOWEVENT_MOVED, false},              {"exposed", SDL_WINDOWEVENT_EXPOSED, true},
      {"shown", SDL_WINDOWEVENT_SHOWN, true},               {"restored", SDL_WINDOWEVENT_RESTORED, true},
  };
  platform::testing::SecondXClient screen;
  ASSERT_TRUE(screen.watch(platform::testing::x_window(*w)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::testing::present_now(*w);  // nothing left to show
    screen.sent();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(c.event);
    e.window.data2 = kTestEventMark;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    EXPECT_EQ(w->poll_key(), "");  // takes the event, waiting in the queue
    platform::testing::present_now(*w);
    // Nothing was drawn: what is sent can only be the whole window.
    const std::vector<platform::testing::SentRect> sent = screen.sent();
    if (c.whole) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].x1 - sent[0].x0, 683);
      EXPECT_EQ(sent[0].y1 - sent[0].y0, 360);
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
}

TEST(WindowPresent, SendsOnlyTheRectanglesThatChanged) {
  if (!have_display()) GTEST_SKIP() << "no display";
  const OwnDisplay own;
  if (!own.started()) GTEST_SKIP() << "no Xvfb";
  auto w = platform::testing::open_window("Pelimar", 683, 360);  // half scale: device = logical / 2
  ASSERT_NE(w, nullptr);
  draw_page(*w);
  platform::testing::present_now(*w);
  platform::testing::SecondXClient screen;
  ASSERT_TRUE(screen.watch(platform::testing::x_window(*w)));
  screen.sent();
  const long window_pixels = 683L * 360;

  // Nothing drawn: nothing sent.
  platform::testing::present_now(*w);
  EXPECT_TRUE(screen.sent().empty());

  // One short line: one rectangle around it (pen 3 and the antialiased edge), no more.
  w->set_pen_width(3);
  w->line(100, 600, 140, 600, 0, platform::LineStyle::Solid);
  platform::testing::present_now(*w);
  std::vector<platform::testing::SentRect> sent = screen.sent();
  ASSERT_EQ(sent.size(), 1u);
  const platform::testing::SentRect c = sent[0];
  EXPECT_LE(c.x0, 50);
  EXPECT_GE(c.x1, 70);
  EXPECT_LE(c.y0, 300);
  EXPECT_GE(c.y1, 301);
  EXPECT_GE(c.x0, 44);
  EXPECT_LE(c.x1, 77);
  EXPECT_GE(c.y0, 294);
  EXPECT_LE(c.y1, 307);

  // Two marks far apart: two small rectangles, not the area between them.
  w->disc(20, 20, 4, 3);
  w->disc(1340, 700, 4, 3);
  platform::testing::present_now(*w);
  sent = screen.sent();
  EXPECT_EQ(sent.size(), 2u);
  long pixels = 0;
  for (const platform::testing::SentRect& r : sent) pixels += static_cast<long>(r.x1 - r.x0) * (r.y1 - r.y0);
  EXPECT_LT(pixels, window_pixels / 200);
}

}  // namespace
