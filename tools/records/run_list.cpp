#include "tools/records/run_list.h"

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <map>

#include "platform/core/command_line.h"
#include "platform/files/read_file.h"
#include "platform/files/replace_file.h"
#include "platform/files/same_file.h"
#include "tools/programs/programs.h"
#include "tools/replay/replay.h"

namespace records {

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr const char* kFields = "(a line is NAME PROGRAM SEED KEYS)";
// What an editor may put before the first line of a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = line.find_first_not_of(kBlanks);
  while (at != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = line.find_first_not_of(kBlanks, end);
  }
  return fields;
}

// A name is where its record goes under records/ (NAME.log): words of letters, digits, '-',
// '_' and '.' joined by '/', none of them empty, "." or "..", so that no name can reach
// outside the folder or collide with another spelling of the same path.
bool safe_name(std::string_view name) {
  while (true) {
    const std::size_t slash = std::min(name.find('/'), name.size());
    const std::string_view word = name.substr(0, slash);
    if (word.empty() || word == "." || word == "..") return false;
    for (char c : word)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    if (slash == name.size()) return true;
    name.remove_prefix(slash + 1);
  }
}

// What is wrong with a line's fields, or "" when it makes a run; `folder` is where its record goes.
std::string fault(const std::vector<std::string_view>& f, const std::string& folder) {
  static constexpr const char* kMissing[] = {"", "no program", "no seed", "no keys"};
  if (f.size() < 4) return std::string(kMissing[f.size()]) + " " + kFields;
  if (f.size() > 4) return platform::quoted(f[4]) + " after the keys " + kFields;
  if (!safe_name(f[0]))
    return "a name is words of letters, digits, '-', '_' and '.' joined by '/' (no empty, '.' or '..' word)";
  // (The reading's name is the longer.)
  if (const std::string why = platform::name_too_long(folder + "/" + std::string(f[0]) + ".reading"); !why.empty())
    return "its record cannot be written: " + why;
  if (!programs::find(std::string(f[1])))
    return "no program named " + platform::quoted(f[1]) + " (" + programs::names() + ")";
  if (!replay::parse_seed(f[2]))
    return "seed " + platform::quoted(f[2]) + " is not a whole number from 0 to " + std::to_string(replay::kLastSeed);
  if (const std::string why = platform::decode_keys(f[3]).refused; !why.empty()) return "keys: " + why;
  return "";
}

// ", in other case" when `a` and `b`, one path as a folder that folds case takes them, are
// spelled differently; "" when they are spelled alike.
std::string other_case(const std::string& a, const std::string& b) { return a == b ? "" : ", in other case"; }

// The paths under the records folder that the taken lines' records and folders need, each
// with the line that first needed it, and the run list's own name: records (`NAME.log` and
// `NAME.reading`) and
// the folders of the names' paths form one tree, in which no path can be both a file and a
// folder. Paths are compared with their ASCII letters in one case (platform::case_folded),
// as a folder that folds case holds them, so that the list plays alike on every file system.
// The two records of a run: its drawing log and its reading.
constexpr const char* kRecordKinds[] = {".log", ".reading"};

class RecordTree {
 public:
  RecordTree(std::string folder, std::string run_list) : folder_(std::move(folder)), run_list_(std::move(run_list)) {}

  // Why the name cannot have its record in the tree beside the earlier lines' records and
  // what is in the records folder already; "" when it can.
  std::string clash(const std::string& name) const {
    for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
      const std::string dir = name.substr(0, slash);
      const std::string mine = "its folder " + platform::quoted(dir);
      if (platform::case_folded(dir) == platform::case_folded(run_list_))
        return mine + " is the run list" + other_case(dir, run_list_);
      if (const auto at = records_.find(platform::case_folded(dir)); at != records_.end())
        return mine + " is the record of " + at->second.line + other_case(dir, at->second.path);
      struct stat st {};
      if (::lstat(there(dir).c_str(), &st) == 0 && (::stat(there(dir).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
        return mine + " is already there and is no folder";
    }
    for (const char* kind : kRecordKinds) {
      const std::string record = name + kind;
      const std::string mine = "its record " + platform::quoted(record);
      if (platform::case_folded(record) == platform::case_folded(run_list_))
        return mine + " is the run list" + other_case(record, run_list_);
      if (const auto at = folders_.find(platform::case_folded(record)); at != folders_.end())
        return mine + " is the folder of " + at->second.line + other_case(record, at->second.path);
      // What a record cannot be, followed through links: a folder, or a file that is no place
      // for one, whose open would wait (a named pipe) or which keeps nothing (a device).
      struct stat st {};
      if (::stat(there(record).c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return mine + " is " + std::string(platform::kind_of_file(st.st_mode)) + " already there";
    }
    return "";
  }

  // Puts the name of line `number`, which clash() took, in the tree.
  void add(const std::string& name, int number) {
    const std::string line = platform::quoted(name) + " (line " + std::to_string(number) + ")";
    for (const char* kind : kRecordKinds) records_.try_emplace(platform::case_folded(name + kind), Need{name + kind, line});
    for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
      folders_.try_emplace(platform::case_folded(name.substr(0, slash)), Need{name.substr(0, slash), line});
  }

 private:
  std::string there(const std::string& path) const { return folder_ + "/" + path; }

  // A path as the first line that needs it spells it, and that line.
  struct Need {
    std::string path, line;
  };

  std::string folder_, run_list_;
  std::map<std::string, Need> records_, folders_;  // by each path in one case
};

}  // namespace

RunList parse_run_list(std::string_view text, const std::string& source) {
  RunList list;
  const std::string parent = std::filesystem::path(source).parent_path().string();
  const std::string folder = parent.empty() ? "." : parent;  // where the records go
  RecordTree tree(folder, std::filesystem::path(source).filename().string());
  struct Named {
    std::string name;
    int line;
  };
  std::map<std::string, Named> first_line;  // each name's first line by its name in one case, for repeats
  int number = 0;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++number;
    const std::vector<std::string_view> f = split_fields(line);
    if (f.empty() || f[0].starts_with('#')) continue;
    std::string why = fault(f, folder);
    if (why.empty()) {
      const std::string name(f[0]);
      const auto [at, first] = first_line.try_emplace(platform::case_folded(name), Named{name, number});
      if (!first && at->second.name == name)
        why = "the name of line " + std::to_string(at->second.line) + " again (one record a name)";
      else if (!first)
        why = "the name of line " + std::to_string(at->second.line) + ", " + platform::quoted(at->second.name) +
              ", in other case (one record a name: a folder that folds case holds both as one)";
      else why = tree.clash(name);
      if (why.empty()) tree.add(std::string(f[0]), number);
    }
    if (!why.empty()) {
      list.refused.push_back(platform::quoted(source) + ":" + std::to_string(number) + ": " + platform::quoted(f[0]) +
                             ": " + why);
      continue;
    }
    list.runs.push_back(Run{std::string(f[0]), std::string(f[1]), *replay::parse_seed(f[2]), std::string(f[3])});
  }
  return list;
}

RunList read_run_list(const std::string& path) {
  std::string text;
  if (const std::string why = platform::read_file(path, text); !why.empty()) {
    RunList list;
    list.unreadable = "cannot read " + platform::quoted(path) + ": " + why;
    return list;
  }
  return parse_run_list(text, path);
}

}  // namespace records
