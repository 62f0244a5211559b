// For tests: a file on a disk that fills after a chosen number of bytes more, for a program's
// stream to go to as `>> FILE` sends it: on a small tmpfs, it holds some bytes of its own, the
// room for `room` more is set aside for it (fallocate), ending at a page's end, and the rest of
// the disk is taken. A write to it then gets exactly `room` bytes through, and fails with "No
// space left on device".
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/testing/small_disk.h"

namespace platform::testing {

class FillingStream {
 public:
  explicit FillingStream(std::size_t room) : disk_(SmallDisk::Kind::tmpfs, 512) {
    if (!disk_.refused().empty()) {
      refused_ = disk_.refused();
      return;
    }
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    kept_ = std::string(page - room % page, 'k');  // at least one byte, so that its end is no page's
    path_ = (disk_.path() / "stream").string();
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, kept_.data(), kept_.size()) != static_cast<ssize_t>(kept_.size()) ||
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(kept_.size() + room)) != 0)
      refused_ = std::string("cannot make the stream's file: ") + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    if (refused_.empty()) refused_ = disk_.fill();
  }

  // Why it could not be had; empty when it is ready.
  const std::string& refused() const { return refused_; }
  const std::string& path() const { return path_; }
  // The file opened to be appended to, for a child's stdout; -1 if it cannot be.
  int open_to_append() const { return ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC); }
  // What was written to it past what it held first.
  std::string reached() const {
    const std::string all = contents(path_);
    return all.starts_with(kept_) ? all.substr(kept_.size()) : "(its own bytes are gone: " + all + ")";
  }

 private:
  SmallDisk disk_;
  std::string path_, kept_, refused_;
};

}  // namespace platform::testing
