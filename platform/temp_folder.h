// A folder of a test's own, made empty under the system's temporary folder with a name no
// other process has (two builds may run the same test at the same time), and removed with
// everything in it when the test is done with it.
#pragma once

#include <stdlib.h>  // mkdtemp

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace platform::testing {

class TempFolder {
 public:
  // The folder is named `what`-XXXXXX; throws when it cannot be made.
  explicit TempFolder(const std::string& what) {
    std::string pattern = (std::filesystem::temp_directory_path() / (what + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` inside it.
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace platform::testing
