#include "platform/testing/second_x_client.h"

#include <sys/syscall.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/testing/blocked_call.h"

namespace platform::testing {

namespace {

// Keysyms (X11/keysymdef.h) of the keys other than printable ASCII, which is its own keysym.
constexpr std::uint32_t kReturn = 0xff0d, kBackSpace = 0xff08, kDelete = 0xffff;

// What XCB hands over is the caller's to free().
struct Free {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, Free>;

// Whether the server did request `cookie` (made by a *_checked call): it answered no error and
// the connection still stands. Waits for the server's answer.
bool done(xcb_connection_t* c, xcb_void_cookie_t cookie) {
  const Owned<xcb_generic_error_t> error(xcb_request_check(c, cookie));
  return !error && !xcb_connection_has_error(c);
}

// The reply to a request; null if the server answered with an error (the window is gone) or
// the connection broke. The error is freed here: left to XCB it would wait in the event queue.
template <typename Reply, typename Cookie>
Owned<Reply> answer(xcb_connection_t* c, Cookie cookie,
                    Reply* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**)) {
  xcb_generic_error_t* error = nullptr;
  Owned<Reply> r(reply(c, cookie, &error));
  std::free(error);
  return r;
}

// Sends event `e` to window `w` (SendEvent), to be checked with done().
template <typename Event>
xcb_void_cookie_t send_event(xcb_connection_t* c, XWindow w, bool propagate, std::uint32_t mask, const Event& e) {
  char event[32];  // what the protocol carries: every event in 32 bytes
  static_assert(sizeof e == sizeof event);
  std::memcpy(event, &e, sizeof event);
  return xcb_send_event_checked(c, propagate, w, mask, event);
}

}  // namespace

SecondXClient::SecondXClient(const char* display) {
  int screen = 0;
  connection_ = xcb_connect(display, &screen);
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    throw std::runtime_error("cannot open the display");
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (; it.rem > 0 && screen > 0; --screen) xcb_screen_next(&it);
  root_ = it.rem > 0 ? it.data->root : 0;
}

SecondXClient::~SecondXClient() { xcb_disconnect(connection_); }

std::uint32_t SecondXClient::atom(const char* name) {
  const auto r = answer(connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                        xcb_intern_atom_reply);
  return r ? r->atom : std::uint32_t{XCB_ATOM_NONE};
}

XWindow SecondXClient::window_of(pid_t pid) {
  xcb_connection_t* c = connection_;
  const auto wm_pid = answer(c, xcb_intern_atom(c, 1, 11, "_NET_WM_PID"), xcb_intern_atom_reply);
  if (!wm_pid || wm_pid->atom == XCB_ATOM_NONE) return 0;
  const auto tree = answer(c, xcb_query_tree(c, root_), xcb_query_tree_reply);
  if (!tree) return 0;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int n = xcb_query_tree_children_length(tree.get());
  // Every question is sent before the first answer is read: one round trip, not one a window.
  std::vector<xcb_get_property_cookie_t> asked;
  for (int i = 0; i < n; ++i)
    asked.push_back(xcb_get_property(c, 0, children[i], wm_pid->atom, XCB_ATOM_CARDINAL, 0, 1));
  XWindow found = 0;
  for (int i = 0; i < n; ++i) {
    // A window that went since the tree was read answers with an error: no pid.
    const auto p = answer(c, asked[static_cast<std::size_t>(i)], xcb_get_property_reply);
    if (found == 0 && p && p->format == 32 && xcb_get_property_value_length(p.get()) == 4 &&
        static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(p.get()))) == pid)
      found = children[i];
  }
  return found;
}

WindowPixels SecondXClient::shown(XWindow w, bool centre_only) {
  xcb_connection_t* c = connection_;
  // Its owner may close it meanwhile: an error in any answer only means there is nothing to read.
  const auto a = answer(c, xcb_get_window_attributes(c, w), xcb_get_window_attributes_reply);
  const auto g = answer(c, xcb_get_geometry(c, w), xcb_get_geometry_reply);
  if (!a || !g || a->map_state != XCB_MAP_STATE_VIEWABLE) return {};
  const int x = centre_only ? g->width / 2 : 0, y = centre_only ? g->height / 2 : 0;
  const int width = centre_only ? 1 : g->width, height = centre_only ? 1 : g->height;
  const auto image = answer(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, static_cast<std::int16_t>(x),
                                          static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                                          static_cast<std::uint16_t>(height), ~0u),
                            xcb_get_image_reply);
  const std::size_t n = static_cast<std::size_t>(width) * height;
  if (!image || xcb_get_image_data_length(image.get()) < static_cast<int>(4 * n)) return {};
  // Pixels of 32 bits, in the server's byte order.
  const std::uint8_t* b = xcb_get_image_data(image.get());
  const bool lsb_first = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  WindowPixels out{width, height, std::vector<std::uint32_t>(n)};
  for (std::size_t p = 0; p < n; ++p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | b[4 * p + static_cast<std::size_t>(lsb_first ? 3 - i : i)];
    out.pixels[p] = v & 0xFFFFFF;
  }
  return out;
}

unsigned long SecondXClient::centre_pixel(XWindow w) {
  const WindowPixels centre = shown(w, true);
  return centre.pixels.empty() ? 0 : centre.pixels[0];
}

bool SecondXClient::resize(XWindow w, int width, int height) {
  const std::uint32_t size[] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
  return done(connection_, xcb_configure_window_checked(connection_, w, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size));
}

bool SecondXClient::watch(XWindow w) {
  xcb_connection_t* c = connection_;
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
  if (!damage || !damage->present) return false;
  const auto version = answer(c, xcb_damage_query_version(c, 1, 1), xcb_damage_query_version_reply);
  if (!version) return false;
  damage_event_ = damage->first_event + XCB_DAMAGE_NOTIFY;
  return done(c, xcb_damage_create_checked(c, xcb_generate_id(c), w, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES));
}

std::vector<SentRect> SecondXClient::sent() {
  xcb_connection_t* c = connection_;
  // A round trip: the server has sent every event of what it did before it answers.
  answer(c, xcb_get_input_focus(c), xcb_get_input_focus_reply);
  std::vector<SentRect> out;
  while (const Owned<xcb_generic_event_t> e{xcb_poll_for_event(c)}) {
    if ((e->response_type & 0x7F) != damage_event_) continue;
    const auto* d = reinterpret_cast<const xcb_damage_notify_event_t*>(e.get());
    out.push_back({d->area.x, d->area.y, d->area.x + d->area.width, d->area.y + d->area.height});
  }
  return out;
}

std::pair<std::uint8_t, bool> SecondXClient::key_for(std::uint32_t sym) {
  xcb_connection_t* c = connection_;
  if (key_syms_.empty()) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    first_keycode_ = setup->min_keycode;
    const auto map = answer(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1)),
        xcb_get_keyboard_mapping_reply);
    if (map) {
      syms_per_key_ = map->keysyms_per_keycode;
      const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
      key_syms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map.get()));
    }
  }
  // The lowest key that gives it unshifted, else the lowest that gives it with Shift (the
  // shifted symbol of its key, as '+' is on most layouts).
  for (int shifted = 0; shifted < 2 && shifted < syms_per_key_; ++shifted)
    for (std::size_t k = 0; k * static_cast<std::size_t>(syms_per_key_) < key_syms_.size(); ++k)
      if (key_syms_[k * static_cast<std::size_t>(syms_per_key_) + static_cast<std::size_t>(shifted)] == sym)
        return {static_cast<std::uint8_t>(first_keycode_ + k), shifted == 1};
  throw std::invalid_argument("no key gives keysym " + std::to_string(sym));
}

bool SecondXClient::press_key(XWindow w, const std::string& key) {
  const std::uint32_t sym = key == "\r"   ? kReturn
                            : key == "\b" ? kBackSpace
                            : key == "\f" ? kDelete
                                          : static_cast<unsigned char>(key.at(0));  // Latin-1
  const auto [code, shift] = key_for(sym);
  xcb_key_press_event_t e{};
  e.detail = code;
  e.time = XCB_CURRENT_TIME;
  e.root = root_;
  e.event = w;
  e.child = XCB_NONE;
  e.state = shift ? XCB_MOD_MASK_SHIFT : 0;
  e.same_screen = 1;
  xcb_void_cookie_t sent[2];
  for (int i = 0; i < 2; ++i) {
    e.response_type = i == 0 ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    sent[i] = send_event(connection_, w, true, i == 0 ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE, e);
  }
  const bool pressed = done(connection_, sent[0]);
  return done(connection_, sent[1]) && pressed;
}

bool SecondXClient::ask_to_close(XWindow w) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = w;
  e.type = atom("WM_PROTOCOLS");
  e.data.data32[0] = atom("WM_DELETE_WINDOW");
  e.data.data32[1] = XCB_CURRENT_TIME;
  return done(connection_, send_event(connection_, w, false, XCB_EVENT_MASK_NO_EVENT, e));
}

bool SecondXClient::destroy(XWindow w) { return done(connection_, xcb_destroy_window_checked(connection_, w)); }

bool SecondXClient::grab_server() { return done(connection_, xcb_grab_server_checked(connection_)); }

bool SecondXClient::ungrab_server() { return done(connection_, xcb_ungrab_server_checked(connection_)); }

bool asleep_in_poll(pid_t tid, int ms, pid_t pid) {
  const BlockedCall b = blocked_call(pid, tid);
#ifdef SYS_poll
  if (b.call == SYS_poll) {  // its third argument is its timeout in milliseconds
    const int wait = static_cast<int>(static_cast<unsigned>(b.args[2]));
    return wait >= 0 && wait >= ms;
  }
#endif
  return b.call == SYS_ppoll;  // its timeout is behind a pointer: taken as long enough
}

}  // namespace platform::testing
