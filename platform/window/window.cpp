#include "platform/window/window.h"
#include "platform/window/window_impl.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string_view>

#include "platform/core/command_line.h"
#include "platform/core/fonts.h"
#include "platform/core/local_clock.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/text.h"
#include "platform/window/x_failures.h"

namespace platform {
namespace {

constexpr Uint32 kFrameMs = 16;  // present at most once per frame
// Further attempts at an X display that turned the program away.
constexpr int kDisplayRetries = 5;
// What a window needs of memory besides its page's pixels (the libraries SDL loads, its
// threads' stacks): when that cannot be had, memory is why a window could not be opened.
constexpr std::size_t kWindowRoom = 32 << 20;

// Thrown by Window::present when the page image is not all that was drawn (a text whose face
// could not be had, Cairo's error): a window never shows less than the page.
struct PageNotPainted {
  std::string why;
};

// Why a start-up step failed when the X connection broke during it.
constexpr const char* kXConnectionLost = "the connection to the X server was lost";

// Drivers that SDL falls back to when no display can be opened: they show nothing, so a
// program on them would run unseen and could never be closed.
bool shows_nothing(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// An environment variable's value; null when it is not set or empty.
const char* env_value(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

// A variable as a line names it: "DISPLAY=':0'", or "DISPLAY not set".
std::string env_named(const char* name) {
  const char* v = env_value(name);
  return std::string(name) + (v ? "=" + quoted(v) : " not set");
}

// The X display as a line names it after what was tried on it: " (DISPLAY=':0')".
std::string display_note() { return " (" + env_named("DISPLAY") + ")"; }

// Runs `attempt` with what it writes to stderr caught in `said` instead of shown: a driver
// that cannot start may say why itself, and on every try (Xlib prints the X server's refusal,
// such as "Maximum number of clients reached"), where the program prints one line in all.
bool with_stderr_caught(std::string& said, const std::function<bool()>& attempt) {
  std::fflush(stderr);
  std::FILE* sink = std::tmpfile();
  const int saved = sink ? dup(STDERR_FILENO) : -1;
  if (saved < 0 || dup2(fileno(sink), STDERR_FILENO) < 0) {
    if (saved >= 0) close(saved);
    if (sink) std::fclose(sink);
    return attempt();
  }
  const bool ok = attempt();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::rewind(sink);
  char buf[512];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, sink)) > 0;) said.append(buf, n);
  std::fclose(sink);
  return ok;
}

// The last line of `text` with text in it, without its line end.
std::string last_line(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text.substr(text.find_last_of("\r\n") + 1);  // npos + 1: from the start
}

// A driver as tried ("x11 (DISPLAY=':0')") with why it failed added in its parentheses.
std::string with_reason(const std::string& what, const std::string& why) {
  return what.back() == ')' ? what.substr(0, what.size() - 1) + "; " + why + ")" : what + " (" + why + ")";
}

std::string joined(const std::string& tried, const std::string& what) {
  return tried.empty() ? what : tried + ", " + what;
}

// The one line of a program that found no display, given what it tried.
std::string no_desktop(const std::string& tried) {
  return "no graphical desktop could be opened; tried: " +
         (tried.empty() ? std::string("nothing (no display driver is built in)") : tried) + ".";
}

// Without a runtime folder libwayland cannot connect (and says so on stderr itself), unless
// WAYLAND_DISPLAY names its socket by a whole path.
bool wayland_reachable() {
  const char* display = env_value("WAYLAND_DISPLAY");
  return env_value("XDG_RUNTIME_DIR") || (display && display[0] == '/');
}

// Starts SDL's video on the driver its hint names. A busy X server can turn a connection
// away for a moment (its queue of new clients full), so on X that is tried again a few times;
// a display that is not there fails the same way within a fraction of a second.
bool init_video(bool x11) {
  bool up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  for (int again = 0; !up && x11 && env_value("DISPLAY") && again < kDisplayRetries; ++again) {
    SDL_Delay(50);
    up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  return up;
}

// Starts SDL's video on `driver`, with what it says on stderr caught: true when it runs, else
// false with why in `why` (the last line it said; "" when it said nothing).
bool try_driver(const std::string& driver, bool x11, std::string& why) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
  std::string said;
  const bool started = with_stderr_caught(said, [x11] { return init_video(x11); });
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  why = printable(last_line(said));
  return started;
}

// The driver the user names in SDL_VIDEODRIVER, whatever it is: "" when it starts, else why
// not. Given `x_failures`, it is told the line that ends a connection broken meanwhile.
std::string start_named_driver(XFailures* x_failures) {
  const std::string refused = "cannot open a window with " + env_named("SDL_VIDEODRIVER") + ": ";
  if (x_failures) x_failures->starting(refused + kXConnectionLost + display_note());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return {};
  return refused + printable(SDL_GetError());
}

// SDL's video subsystem, started once; "" when it runs, else why not, in one line. A driver
// the user names in SDL_VIDEODRIVER is used whatever it is; otherwise each driver that
// shows a window is tried in SDL's order, and none that shows nothing, what each says on
// stderr caught for the line. It is shut down by run_window, never from an exit handler:
// when the display connection breaks, Xlib calls exit(), and tearing SDL down from there
// would wait on the dead connection for ever. Given `x_failures`, it is told before each X
// attempt what line ends a connection broken during it.
std::string start_video(XFailures* x_failures) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return {};
  if (env_value("SDL_VIDEODRIVER")) return start_named_driver(x_failures);
  std::string tried;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string driver = SDL_GetVideoDriver(i);
    if (shows_nothing(driver)) continue;
    const bool x11 = driver == "x11";
    std::string what = driver;
    if (x11) what += display_note();
    if (driver == "wayland") {
      if (!wayland_reachable()) {
        tried = joined(tried, with_reason(what, "XDG_RUNTIME_DIR not set"));
        continue;
      }
      what += " (" + env_named("WAYLAND_DISPLAY") + ")";
    }
    if (x_failures && x11) x_failures->starting(no_desktop(joined(tried, with_reason(what, kXConnectionLost))));
    std::string why;
    if (try_driver(driver, x11, why)) return {};
    tried = joined(tried, why.empty() ? what : with_reason(what, why));
  }
  return no_desktop(tried);
}

// The desktop ties a window to its desktop entry by the window's class (StartupWMClass):
// the title in lower case ("pelimar"), which SDL reads when its video starts. A class the
// user set in the environment is kept.
void set_window_class(const std::string& title) {
  std::string name = title;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", name.c_str(), 0);
}

}  // namespace

Window::Window(const std::string& title, int width, int height) {
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (width <= 0 || height <= 0) {
    // Fill the screen: a borderless window covering the first display, made at its size
    // from the start so that it is right even where no window manager resizes it. (SDL's
    // desktop full-screen mode would do the same but first waits a tenth of a second for a
    // window manager to answer, for nothing where there is none.) Should a window manager
    // give it another size, the page is painted anew at that size.
    flags |= SDL_WINDOW_BORDERLESS;
    SDL_Rect screen;
    bool known = SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0;
    x = known ? screen.x : SDL_WINDOWPOS_UNDEFINED;
    y = known ? screen.y : SDL_WINDOWPOS_UNDEFINED;
    width = known ? screen.w : kLogicalWidth;
    height = known ? screen.h : kLogicalHeight;
  }
  window_ = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
  if (!window_) return;
  // No smaller than the page at the smallest scale the canvas paints it at, unless the screen
  // is: SDL would widen a window to its minimum past the screen's edge. A window made smaller
  // still shows the page whole, shrunk (shrunk_page.h).
  const CanvasSize smallest = canvas_size(0, 0);
  SDL_Rect screen;
  const bool known = SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0;
  SDL_SetWindowMinimumSize(window_, known ? std::min(smallest.width, screen.w) : smallest.width,
                           known ? std::min(smallest.height, screen.h) : smallest.height);
  presenter_ = Presenter::create(window_);
  int w = 0, h = 0;
  if (!presenter_ || !presenter_->size(w, h)) return;
  take_size(w, h);
  whole_ = true;
  SDL_StartTextInput();
}

Window::~Window() {
  shrunk_.reset();  // they may paint into the window surface: gone first
  canvas_.reset();
  presenter_.reset();
  if (window_) SDL_DestroyWindow(window_);
}

std::string Window::poll_key() {
  if (keys_.empty()) {
    // Nothing pending: handle what comes, sleeping until an event arrives or the next
    // frame is due, so that a polling loop never spins a core.
    pump(true);
  } else {
    present_if_due();
  }
  if (keys_.empty()) return {};
  std::string k = keys_.front();
  keys_.pop_front();
  return k;
}

std::string Window::clock() { return local_clock(); }

void Window::halt(int, int) {
  for (;;) {
    pump(true);
    keys_.clear();  // the error screen reads no keys
  }
}

void Window::present() {
  if (std::string why = canvas_->failure(); !why.empty()) throw PageNotPainted{std::move(why)};
  const bool whole = whole_ || expose_;
  std::vector<DeviceRect> damage = canvas_->take_damage();
  if (shrunk_) {
    damage = shrunk_->show(*canvas_, damage, whole);
    if (std::string why = shrunk_->failure(); !why.empty()) throw PageNotPainted{std::move(why)};
  }
  const bool shown_now = presenter_->present(shown(), damage, whole);
  whole_ = false;
  expose_ = !shown_now;  // not shown: the whole page goes again with the next frame
  last_present_ = SDL_GetTicks();
}

ScreenImage Window::shown() const {
  if (shrunk_) return shrunk_->image();
  return {canvas_->pixels(), canvas_->width(), canvas_->height(), canvas_->stride()};
}

// The canvas for a window image of `width` x `height` device pixels, painted into the window
// surface when it can be (the page painted anew at that size), or shown shrunk in it.
void Window::take_size(int width, int height) {
  const CanvasSize size = canvas_size(width, height);
  shrunk_.reset();
  unsigned char* pixels = size.shrunk ? nullptr : presenter_->pixels();
  const int stride = size.shrunk ? 0 : presenter_->stride();
  if (canvas_) {
    canvas_->resize(size.width, size.height, pixels, stride);
  } else {
    canvas_ = std::make_unique<Canvas>(size.width, size.height, pixels, stride);
  }
  if (size.shrunk) shrunk_ = std::make_unique<ShrunkPage>(width, height, presenter_->pixels(), presenter_->stride());
}

// After the window changed size: SDL makes its surface anew (new pixels, maybe at the
// same address), so the page is painted anew into it at the size it now has.
void Window::follow_size() {
  int w = 0, h = 0;
  if (!presenter_->size(w, h)) {
    // No surface to paint into: the page goes on in an image of its own, unseen.
    shrunk_.reset();
    canvas_->resize(canvas_->width(), canvas_->height());
    return;
  }
  take_size(w, h);
  whole_ = true;
}

// Until the next present is due (0: now).
int Window::frame_wait() const {
  Uint32 since = SDL_GetTicks() - last_present_;
  return since >= kFrameMs ? 0 : static_cast<int>(kFrameMs - since);
}

void Window::present_if_due() {
  canvas_->settle();  // a blink drawn and undrawn since the last present is nothing to send
  if (!dirty() || SDL_GetTicks() - last_present_ < kFrameMs) return;
  present();
}

// Presents when due, then handles every pending event; with `wait`, first sleeps until one
// arrives or the next present is due.
void Window::pump(bool wait) {
  present_if_due();
  const int wait_ms = !wait ? 0 : dirty() ? frame_wait() : kIdleWaitMs;
  SDL_Event e;
  bool got = wait_ms != 0 ? SDL_WaitEventTimeout(&e, wait_ms) : SDL_PollEvent(&e);
  while (got) {
    handle(e);
    got = SDL_PollEvent(&e);
  }
  present_if_due();
}

void Window::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      throw Stop{Stop::Why::WindowClosed};
    case SDL_SYSWMEVENT:
      // Another client destroyed the window (as `xdotool windowclose` does): closed too.
      if (x_window_destroyed(e, window_)) throw Stop{Stop::Why::WindowClosed};
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: throw Stop{Stop::Why::WindowClosed};
        case SDL_WINDOWEVENT_SIZE_CHANGED: follow_size(); break;
        // The screen may have lost the window's pixels: show them again. Focus, the pointer
        // or a move loses none.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: expose_ = true; break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: keys_.push_back("\r"); break;
        case SDLK_BACKSPACE: keys_.push_back("\b"); break;
        case SDLK_DELETE: keys_.push_back("\f"); break;
        default: break;
      }
      break;
    case SDL_TEXTINPUT: {
      std::string_view s = e.text.text;
      for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = text::char_size(s, i);
        keys_.emplace_back(s.substr(i, n));
        i += n;
      }
      break;
    }
    default: break;
  }
}

std::unique_ptr<Window> start_window(const std::string& title, int width, int height, std::string& why,
                                     XFailures* x_failures) {
  set_window_class(title);
  why = start_video(x_failures);
  if (!why.empty()) return nullptr;
  const std::string refused = "cannot open a window: ";
  if (x_failures) x_failures->starting(refused + kXConnectionLost + display_note());
  auto w = std::make_unique<Window>(title, width, height);
  if (w->ok()) return w;
  why = refused + printable(SDL_GetError());
  return nullptr;
}

int run_window(const std::string& name, const std::string& title, const std::function<void(Surface&)>& program) {
  const FontScope fonts;  // outlives the window: the faces go with the run
  if (std::string msg = check_fonts(); !msg.empty()) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), msg.c_str());
    return 2;
  }
  XFailures x_failures(name);  // before SDL's video starts (see x_failures.h)
  std::string why;
  auto window = start_window(title, 0, 0, why, &x_failures);
  if (!window) {
    // SDL says only what it could not do: where memory has run out (a driver it could not
    // load, a surface it could not make), that is what the line says.
    end_if_memory_short(kWindowRoom);
    SDL_Quit();  // first: should the connection break as SDL closes it, that line is the one
    std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
    return 2;
  }
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") x_failures.watch(window->sdl_window());
  int code = 0;
  try {
    program(*window);
  } catch (const Stop&) {
  } catch (const PageNotPainted& failure) {
    std::fprintf(stderr, "%s: the page could not be painted: %s\n", name.c_str(), failure.why.c_str());
    code = 1;
  }
  x_failures.shutting_down();
  window.reset();
  SDL_Quit();
  return code;
}

}  // namespace platform
