// A small file system of a test's own, to run out of room on: a tmpfs of a given size, or an
// ext2, ext3 or ext4 image on a loop device, mounted on a folder in a TempFolder and unmounted
// at the end. The ext2 and ext3 images, and the ext4 one with small inodes, are made with
// inodes of 128 bytes, which keep a file's times in whole seconds, too coarse to show each
// write; a tmpfs and an ordinary ext4 keep them finer.
// Mounting takes a root that may mount (CI runs the tests as root); refused() says why not,
// for the test to skip. The test writes in path(), a folder on the disk; fill() then takes
// whatever room is left with a file beside that folder, so that the disk is full.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"

namespace platform::testing {

class SmallDisk {
 public:
  enum class Kind { tmpfs, ext4, ext2, ext3, ext4_small_inodes };

  // The program and options that make an image of `kind`, not a tmpfs.
  static std::string mkfs(Kind kind) {
    switch (kind) {
      case Kind::ext2: return "mkfs.ext2 -I 128";
      case Kind::ext3: return "mkfs.ext3 -I 128";
      case Kind::ext4_small_inodes: return "mkfs.ext4 -I 128";
      default: return "mkfs.ext4";
    }
  }

  SmallDisk(Kind kind, std::size_t kib) : folder_("small-disk") {
    namespace fs = std::filesystem;
    const fs::path at = folder_.path() / "disk";
    fs::create_directory(at);
    if (kind == Kind::tmpfs) {
      const std::string size = "size=" + std::to_string(kib) + "k";
      if (::mount("tmpfs", at.c_str(), "tmpfs", 0, size.c_str()) != 0) {
        refused_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        return;
      }
    } else {
      const fs::path image = folder_.path() / "disk.img";
      std::error_code error;
      fs::resize_file(folder_.write("disk.img", ""), kib * 1024, error);
      const std::string command = mkfs(kind) + " -q -F '" + image.string() + "' >/dev/null 2>&1 && mount -o loop '" +
                                  image.string() + "' '" + at.string() + "' >/dev/null 2>&1";
      if (error || std::system(command.c_str()) != 0) {
        refused_ = "cannot make an image and mount it on a loop device (" + mkfs(kind) + ", mount -o loop)";
        return;
      }
    }
    mounted_ = at;
    path_ = at / "d";
    fs::create_directory(path_);
  }
  ~SmallDisk() {
    if (!mounted_.empty() && ::umount2(mounted_.c_str(), 0) != 0) ::umount2(mounted_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Why the disk could not be had; empty when it is mounted.
  const std::string& refused() const { return refused_; }
  // The folder on the disk for the test's files.
  const std::filesystem::path& path() const { return path_; }
  // The names in path(), in order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // Takes all the room left on the disk with a file beside path(): written until the disk
  // refuses, then, with what it holds made to last (a file system may keep room back for
  // writes it has not placed yet), until it refuses again; then gives back `room_kib` KiB of
  // it, made to last too, for a write to start and run out of room. Empty when done, else why
  // not.
  std::string fill(std::size_t room_kib = 0) const {
    const std::string filler = (mounted_ / "filler").string();
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return std::string("cannot make the filler: ") + std::strerror(errno);
    const std::string piece(4096, 'f');
    std::string why;
    for (bool synced = false;;) {
      if (::write(fd, piece.data(), piece.size()) > 0) continue;
      if (errno != ENOSPC) {
        why = std::string("cannot fill the disk: ") + std::strerror(errno);
        break;
      }
      if (synced) break;
      if (::fsync(fd) != 0) {
        why = std::string("cannot fill the disk: ") + std::strerror(errno);
        break;
      }
      synced = true;
    }
    const off_t room = static_cast<off_t>(room_kib * 1024);
    if (struct stat st {}; why.empty() && room > 0 &&
                           (::fstat(fd, &st) != 0 || ::ftruncate(fd, std::max<off_t>(st.st_size - room, 0)) != 0 ||
                            ::fsync(fd) != 0))
      why = std::string("cannot give back room: ") + std::strerror(errno);
    if (::close(fd) != 0 && why.empty()) why = std::string("cannot fill the disk: ") + std::strerror(errno);
    return why;
  }

 private:
  TempFolder folder_;  // outlives the mount on it
  std::filesystem::path mounted_, path_;
  std::string refused_;
};

}  // namespace platform::testing
