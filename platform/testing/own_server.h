// An X server of a test's own: an Xvfb on a display it chose itself, for tests that end the
// server, close a window through it or count its clients without touching the display others
// use.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/blocked_call.h"
#include "platform/testing/hang_guard.h"
#include "platform/testing/child_run.h"

namespace platform::testing {

// Where Xvfb is on PATH; empty if it is not there.
inline std::string xvfb_path() {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::filesystem::path xvfb = std::filesystem::path(dir) / "Xvfb";
    if (!dir.empty() && access(xvfb.c_str(), X_OK) == 0) return xvfb.string();
  }
  return {};
}

// An Xvfb of the test's own on a display it chose itself, taking clients once made (started()
// is false if none could be). Its root is black, as a window is before its program paints it.
// It never resets (-noreset): by default a server whose last client leaves starts anew and
// drops every connection still opening, the program's or the test's. Once ended, its number
// stays held until this is destroyed, so that no other server takes it meanwhile and a
// program that tries its display again finds none: not even for a moment between the server's
// end and the hold, in which another test's server could take the number and a program still
// trying it (the one under test, or one of a test whose server ended) would reach that one.
class OwnServer {
 public:
  // A screen of `screen` ("WIDTHxHEIGHT") pixels.
  explicit OwnServer(const std::string& screen = "1366x768") {
    const std::string xvfb = xvfb_path();
    if (xvfb.empty()) return;
    child_ = start_child(
        {xvfb, "-displayfd", "1", "-screen", "0", screen + "x24", "-nolisten", "tcp", "-br", "-noreset"}, {});
    if (child_.pid < 0) return;
    number_ = display_number_said(platform::testing::kHangBound);
    if (number_ < 0) stop();
  }
  ~OwnServer() {
    stop();
    if (held_ >= 0) close(held_);
  }
  OwnServer(const OwnServer&) = delete;
  OwnServer& operator=(const OwnServer&) = delete;

  bool started() const { return number_ >= 0; }
  std::string display() const { return ":" + std::to_string(number_); }

  // Ends the server and waits until it is gone; its clients' connections break.
  void stop() {
    if (child_.pid < 0) return;
    // The server's own socket is what keeps its number: a copy of it, taken first, keeps it
    // after the server's end, refusing connections. Should none be had, the number is held
    // anew once the server is gone, which leaves that moment open.
    if (number_ >= 0) held_ = listener_copy();
    kill(child_.pid, SIGTERM);
    finish_child(child_);
    child_.pid = -1;
    if (number_ >= 0 && held_ < 0) held_ = hold_display(number_);
  }

  // Whether the server is asleep awaiting its clients (a wait that is not for no time at all).
  // It has then done every request that reached it: it never sleeps while a connection holds
  // one, nor while one it has read is left undone. So once a client is stopped and this is
  // true, the server shows all that the client asked of it, and the client has all the
  // answers it will get; before that, the server may still be doing what the client sent.
  bool idle() const {
    const BlockedCall b = blocked_call(child_.pid, child_.pid);
    switch (b.call) {
#ifdef SYS_epoll_wait
      case SYS_epoll_wait:
#endif
      case SYS_epoll_pwait: return static_cast<int>(b.args[3]) != 0;  // the timeout, in ms
#ifdef SYS_poll
      case SYS_poll: return static_cast<int>(b.args[2]) != 0;
#endif
      case SYS_ppoll: return true;  // its timeout is behind a pointer: taken as a wait
      default: return false;
    }
  }

  // How many clients are connected: the server's end of each connection bears the path of
  // the socket it listens on (state 03: connected).
  int clients() const {
    int n = 0;
    for (const UnixSocket& u : sockets())
      if (u.state == "03") ++n;
    return n;
  }

 private:
  // The display number Xvfb writes to its stdout (-displayfd) once it takes clients; -1 if it
  // closes it unwritten (it could not start) or says nothing within the bound.
  int display_number_said(std::chrono::seconds bound) const {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::string said;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{child_.out, POLLIN, 0};
      char c;
      if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0 || read(child_.out, &c, 1) != 1)
        return -1;
      if (c == '\n') break;
      said += c;
    }
    return !said.empty() && said.find_first_not_of("0123456789") == std::string::npos ? std::stoi(said) : -1;
  }

  // The sockets in the kernel's table of Unix sockets that bear the name of the server's, in
  // either namespace: its own, and its end of each connection.
  struct UnixSocket {
    std::string state, inode, name;
  };
  std::vector<UnixSocket> sockets() const {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number_);
    std::ifstream table("/proc/net/unix");
    std::string line;
    std::getline(table, line);  // the heading
    std::vector<UnixSocket> found;
    while (std::getline(table, line)) {
      std::istringstream fields(line);
      std::string num, refs, protocol, flags, type;
      UnixSocket u;
      fields >> num >> refs >> protocol >> flags >> type >> u.state >> u.inode >> u.name;
      if (u.name == path || u.name == "@" + path) found.push_back(u);
    }
    return found;
  }

  // A copy of the server's listening socket in the abstract namespace (the name hold_display
  // binds), shut so that it takes no connection: a client finds it refusing, as it finds a
  // held number, and no other server can bind its name while the copy is open. -1 if it could
  // not be had.
  int listener_copy() const {
    std::string inode;
    for (const UnixSocket& u : sockets())
      if (u.state == "01" && u.name.starts_with('@')) inode = u.inode;  // 01: listening
    if (inode.empty()) return -1;
    const std::string target = "socket:[" + inode + "]";
    // By their system calls: some C libraries declare their wrappers for C only.
    const int server = static_cast<int>(syscall(SYS_pidfd_open, child_.pid, 0));
    if (server < 0) return -1;
    int copy = -1;
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(child_.pid) + "/fd", error)) {
      std::error_code unread;
      if (std::filesystem::read_symlink(fd.path(), unread).string() != target) continue;
      copy = static_cast<int>(syscall(SYS_pidfd_getfd, server, std::stoi(fd.path().filename().string()), 0));
      break;
    }
    close(server);
    if (copy >= 0 && shutdown(copy, SHUT_RDWR) != 0) {
      close(copy);
      copy = -1;
    }
    return copy;
  }

  Child child_;
  int number_ = -1;
  int held_ = -1;
};

}  // namespace platform::testing
