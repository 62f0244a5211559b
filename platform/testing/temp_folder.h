// A folder of a test's own, made empty under the system's temporary folder with a name no
// other process has (two builds may run the same test at the same time), and removed with
// everything in it when the test is done with it, even a folder in it that the test made
// read-only. And what a file holds, read as the tools read it.
#pragma once

#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/read_file.h"

namespace platform::testing {

class TempFolder {
 public:
  // Who may write in it: its owner, or (for a child run as another user) everyone.
  enum class Writers { owner, everyone };

  // The folder is named `what`-XXXXXX; throws when it cannot be made.
  explicit TempFolder(const std::string& what, Writers writers = Writers::owner) {
    std::string pattern = (std::filesystem::temp_directory_path() / (what + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
    if (writers == Writers::everyone) std::filesystem::permissions(path_, std::filesystem::perms::all);
  }
  ~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code stop, ignored;
    for (fs::recursive_directory_iterator it(path_, stop), end; !stop && it != end; it.increment(stop))
      if (it->is_directory(ignored) && !it->is_symlink(ignored)) fs::permissions(it->path(), fs::perms::all, ignored);
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` inside it.
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // Writes `bytes` as the file `name` in it; the file's path.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string path = file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The names in it (not those in its folders), in order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::filesystem::path path_;
};

// The bytes of the file at `path`, or why it could not be read, in brackets.
inline std::string contents(const std::filesystem::path& path) {
  std::string text;
  const std::string why = platform::read_file(path.string(), text);
  return why.empty() ? text : "(unreadable: " + why + ")";
}

}  // namespace platform::testing
