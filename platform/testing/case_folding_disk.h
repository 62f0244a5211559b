// A small exFAT file system of a test's own, a folder that folds case as FAT, exFAT and a
// case-folding ext4 folder do ("OUT.LOG" and "out.log" are one file): an image on a loop device,
// mounted through FUSE (mount.exfat-fuse, the exfat-fuse package; mkfs.exfat, exfatprogs) on a
// folder in a TempFolder, and unmounted at the end. It takes a root that may mount and a
// loop device; refused() says why it could not be had, for the test to skip.
#pragma once

#include <sys/mount.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/testing/temp_folder.h"

namespace platform::testing {

class CaseFoldingDisk {
 public:
  CaseFoldingDisk() : folder_("case-folding-disk") {
    namespace fs = std::filesystem;
    const fs::path image = folder_.path() / "disk.img";
    const fs::path at = folder_.path() / "disk";
    fs::create_directory(at);
    std::error_code error;
    fs::resize_file(folder_.write("disk.img", ""), 8 << 20, error);
    if (error || std::system(("mkfs.exfat '" + image.string() + "' >/dev/null 2>&1").c_str()) != 0) {
      refused_ = "cannot make an exFAT image (mkfs.exfat, from exfatprogs)";
      return;
    }
    if (std::FILE* p = ::popen(("losetup --find --show '" + image.string() + "' 2>/dev/null").c_str(), "r")) {
      char line[256] = {};
      if (std::fgets(line, sizeof line, p)) device_ = line;
      if (::pclose(p) != 0) device_.clear();
      while (!device_.empty() && (device_.back() == '\n' || device_.back() == ' ')) device_.pop_back();
    }
    if (device_.empty()) {
      refused_ = "no loop device can be had (losetup --find)";
      return;
    }
    if (std::system(("mount.exfat-fuse '" + device_ + "' '" + at.string() + "' >/dev/null 2>&1").c_str()) != 0) {
      refused_ = "cannot mount an exFAT image through FUSE (mount.exfat-fuse, from exfat-fuse)";
      return;
    }
    mounted_ = at;
  }
  ~CaseFoldingDisk() {
    if (!mounted_.empty() && ::umount2(mounted_.c_str(), 0) != 0) ::umount2(mounted_.c_str(), MNT_DETACH);
    // Detached once the file system's process lets go of it, if it still holds it.
    if (!device_.empty()) (void)std::system(("losetup -d '" + device_ + "' >/dev/null 2>&1").c_str());
  }
  CaseFoldingDisk(const CaseFoldingDisk&) = delete;
  CaseFoldingDisk& operator=(const CaseFoldingDisk&) = delete;

  // Why the disk could not be had; empty when it is mounted.
  const std::string& refused() const { return refused_; }
  // The disk's top folder, for the test's files.
  const std::filesystem::path& path() const { return mounted_; }

 private:
  TempFolder folder_;  // outlives the mount on it
  std::string device_;
  std::filesystem::path mounted_;
  std::string refused_;
};

}  // namespace platform::testing
