// An X server of a test's own: an Xvfb on a display it chose itself, for tests that end the
// server, close a window through it or count its clients without touching the display others
// use.
#pragma once

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
// program that tries its display again finds none.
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
    kill(child_.pid, SIGTERM);
    finish_child(child_);
    child_.pid = -1;
    if (number_ >= 0) held_ = hold_display(number_);
  }

  // How many clients are connected: the server's end of each connection bears the path of
  // the socket it listens on (in the kernel's table of Unix sockets, state 03: connected).
  int clients() const {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number_);
    std::ifstream table("/proc/net/unix");
    std::string line;
    std::getline(table, line);  // the heading
    int n = 0;
    while (std::getline(table, line)) {
      std::istringstream fields(line);
      std::string num, refs, protocol, flags, type, state, inode, name;
      fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> name;
      if (state == "03" && (name == path || name == "@" + path)) ++n;
    }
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

  Child child_;
  int number_ = -1;
  int held_ = -1;
};

}  // namespace platform::testing
