// A socket file at a path of a test's own, bound (not listening) while the object lives: a
// node in a folder that no open(2) can read, to show a tool meeting one where it looks for a
// file.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform::testing {

class UnixSocket {
 public:
  explicit UnixSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd_ < 0) {
      refused_ = std::string("cannot make a socket: ") + std::strerror(errno);
    } else if (path.size() >= sizeof address.sun_path) {
      refused_ = "the socket's path is longer than a socket's address takes: " + path;
    } else {
      path.copy(address.sun_path, sizeof address.sun_path - 1);
      if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        refused_ = "cannot bind a socket at " + path + ": " + std::strerror(errno);
    }
  }
  ~UnixSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  UnixSocket(const UnixSocket&) = delete;
  UnixSocket& operator=(const UnixSocket&) = delete;

  // Why the socket file could not be made; empty when it is there.
  const std::string& refused() const { return refused_; }

 private:
  int fd_;
  std::string refused_;
};

}  // namespace platform::testing
