#include "tools/records/recorder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/core/command_line.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/stream_writes.h"
#include "platform/files/signal_take_back.h"
#include "platform/files/output_file.h"
#include "platform/files/replace_file.h"
#include "tools/records/log_diff.h"
#include "tools/records/page_records.h"

namespace records {

namespace {

constexpr const char* kUsage =
    "usage: record-pages [RUN...]\n"
    "Plays the runs of records/runs.txt (all, or those named; NAME/ names every run under it)\n"
    "and writes each one's drawing log as its record where it changed, printing the calls\n"
    "removed and added. Exit codes: 0 every chosen run recorded; 1 a run not played, a record\n"
    "not read or not written, the report not written, or memory ran out; 2 the run list\n"
    "cannot be read or has a line it refuses, or a name matches no run (nothing is written).\n";

// The records folder held by one record-pages run while it works (flock(2) on the folder):
// shared with other runs, or alone, which tells that no other run is working there now.
class FolderHold {
 public:
  explicit FolderHold(const std::string& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~FolderHold() {
    if (fd_ >= 0) ::close(fd_);  // lets go of the hold; a run that ends any other way does too
  }
  FolderHold(const FolderHold&) = delete;
  FolderHold& operator=(const FolderHold&) = delete;

  // Takes the folder alone if no other run holds it; false if one does (or it cannot be held).
  bool alone() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
  // Holds it shared from now on, once another run's moment alone is over.
  void share() {
    while (fd_ >= 0 && ::flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
    }
  }

 private:
  int fd_;
};

// Removes each file that write_file left under the temporary name of a record of `runs` in
// `dir`, left by a run that could not remove it, once no other run holds the folder: only
// those, whatever else is beside them. One line for each; false when one could not be removed.
bool remove_leftovers(const std::string& dir, const std::vector<Run>& runs, FolderHold& hold, std::FILE* out,
                      std::FILE* err) {
  bool removed_all = true;
  if (hold.alone()) {
    std::map<std::filesystem::path, std::vector<std::string>> records_in;  // each folder's records
    for (const Run& run : runs) {
      for (const char* kind : {".log", ".reading"}) {
        const std::string record = dir + "/" + run.name + kind;
        records_in[std::filesystem::path(record).parent_path()].push_back(record);
      }
    }
    std::vector<std::filesystem::path> left;
    for (const auto& [folder, records] : records_in) {
      std::error_code ec;
      for (auto it = std::filesystem::directory_iterator(folder, ec);
           !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().native();
        if (it->is_regular_file(ec) && !it->is_symlink(ec) &&
            std::any_of(records.begin(), records.end(),
                        [&](const std::string& r) { return platform::is_temporary_name_of(name, r); }))
          left.push_back(it->path());
      }
    }
    std::sort(left.begin(), left.end());
    for (const std::filesystem::path& path : left) {
      const std::string name = platform::quoted(path.lexically_relative(dir).native());
      if (::unlink(path.c_str()) == 0) {
        std::fprintf(out, "removed %s, a temporary file left by a run that could not finish\n", name.c_str());
      } else {
        std::fprintf(err, "record-pages: cannot remove %s, a temporary file left by a run that could not finish: %s\n",
                     name.c_str(), std::strerror(errno));
        removed_all = false;
      }
    }
  }
  hold.share();
  return removed_all;
}

bool matches(const Run& r, const std::string& name) {
  return r.name == name || (name.ends_with('/') && r.name.starts_with(name));
}

bool chosen(const Run& r, const std::vector<std::string>& names) {
  if (names.empty()) return true;
  for (const std::string& n : names)
    if (matches(r, n)) return true;
  return false;
}

// The names no run of `runs` matches, each quoted, joined by ", "; empty when every name matches.
std::string unmatched(const std::vector<Run>& runs, const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& n : names) {
    if (std::any_of(runs.begin(), runs.end(), [&](const Run& r) { return matches(r, n); })) continue;
    list += (list.empty() ? "" : ", ") + platform::quoted(n);
  }
  return list;
}

// The runs of the run list at `dir` and those of them `names` chooses.
struct Chosen {
  std::vector<Run> all, chosen;
};

// The runs `names` chooses from the run list at `dir`, or nullopt after the one line that
// refuses the list or the names (record-pages' exit code 2).
std::optional<Chosen> chosen_runs(const std::string& dir, const std::vector<std::string>& names, std::FILE* err) {
  RunList list = read_run_list(dir + "/runs.txt");
  if (!list.unreadable.empty()) {
    std::fprintf(err, "record-pages: %s\n", list.unreadable.c_str());
    return std::nullopt;
  }
  if (!list.refused.empty()) {
    const std::size_t more = list.refused.size() - 1;
    const std::string others =
        more == 0 ? "" : " (" + std::to_string(more) + (more == 1 ? " more line" : " more lines") + " refused)";
    std::fprintf(err, "record-pages: %s%s\n", list.refused.front().c_str(), others.c_str());
    return std::nullopt;
  }
  const std::string run_list = platform::quoted(dir + "/runs.txt");
  if (const std::string names_unmatched = unmatched(list.runs, names); !names_unmatched.empty()) {
    std::fprintf(err, "record-pages: no run of %s matches %s\n", run_list.c_str(), names_unmatched.c_str());
    return std::nullopt;
  }
  Chosen runs;
  for (const Run& run : list.runs)
    if (chosen(run, names)) runs.chosen.push_back(run);
  if (runs.chosen.empty()) {
    std::fprintf(err, "record-pages: no run in %s\n", run_list.c_str());
    return std::nullopt;
  }
  runs.all = std::move(list.runs);
  return runs;
}

// Writes the reading of `run` as `dir`/NAME.reading where it changed, saying so in one line on
// `out`. False after the one line on `err` of a reading not read or not written.
bool record_reading(const std::string& dir, const Run& run, const std::string& reading, std::FILE* out,
                    std::FILE* err, int& changed) {
  const std::string path = dir + "/" + run.name + ".reading";
  const Record old = read_record(path);
  if (!old.unreadable.empty()) {  // never replaced unseen
    std::fprintf(err, "record-pages: %s: cannot read %s: %s\n", platform::quoted(run.name).c_str(),
                 platform::quoted(path).c_str(), old.unreadable.c_str());
    return false;
  }
  std::string was;
  for (const std::string& l : old.lines) was.append(l).push_back('\n');
  if (!old.missing && was == reading) return true;
  if (const std::string why = platform::write_file(path, reading); !why.empty()) {
    std::fprintf(err, "record-pages: %s: cannot write %s: %s\n", platform::quoted(run.name).c_str(),
                 platform::quoted(path).c_str(), why.c_str());
    return false;
  }
  ++changed;
  std::fprintf(out, "%s: %s reading\n", run.name.c_str(), old.missing ? "new" : "changed");
  return true;
}

// Plays `run` and writes its record in `dir` where the log changed, printing what was written
// to `out`. False after the one line on `err` of a run not played, or of a record not read or
// not written; `changed` counts the records written.
bool record_run(const std::string& dir, const Run& run, std::FILE* out, std::FILE* err, int& changed) {
  const std::string name = platform::quoted(run.name);
  const Played p = play(run);
  if (p.log.empty()) {
    std::fprintf(err, "record-pages: %s: not played: %s\n", name.c_str(), p.state.c_str());
    return false;
  }
  const std::string path = dir + "/" + run.name + ".log";
  const Record old = read_record(path);
  if (!old.unreadable.empty()) {  // never replaced unseen
    std::fprintf(err, "record-pages: %s: cannot read %s: %s\n", name.c_str(), platform::quoted(path).c_str(),
                 old.unreadable.c_str());
    return false;
  }
  if (!old.missing && old.lines == p.log) return record_reading(dir, run, p.reading, out, err, changed);
  if (const std::string why = write_lines(path, p.log); !why.empty()) {
    std::fprintf(err, "record-pages: %s: cannot write %s: %s\n", name.c_str(), platform::quoted(path).c_str(),
                 why.c_str());
    return false;
  }
  ++changed;
  if (old.missing) {
    std::fprintf(out, "%s: new record, %zu calls, %s\n", run.name.c_str(), p.log.size(), p.state.c_str());
  } else {
    std::fprintf(out, "%s: changed, %s\n", run.name.c_str(), p.state.c_str());
    for (const std::string& line : describe_diff(old.lines, p.log)) std::fprintf(out, "%s\n", line.c_str());
  }
  return record_reading(dir, run, p.reading, out, err, changed);
}

}  // namespace

int record_pages(const std::string& dir, const std::vector<std::string>& names, std::FILE* out, std::FILE* err) {
  if (!names.empty() && names.front() == "--help") return platform::print_usage("record-pages", kUsage, out, err);
  const std::optional<Chosen> runs = chosen_runs(dir, names, err);
  if (!runs) return 2;
  FolderHold hold(dir);
  int changed = 0, failed = !remove_leftovers(dir, runs->all, hold, out, err);
  for (const Run& run : runs->chosen) failed += !record_run(dir, run, out, err, changed);
  std::fprintf(out, "%zu runs played, %d records written\n", runs->chosen.size(), changed);
  if (const std::string why = platform::write_failure(out); !why.empty()) {
    std::fprintf(err, "record-pages: cannot write the standard output: %s\n", why.c_str());
    return 1;
  }
  return failed ? 1 : 0;
}

void prepare_process() {
  platform::out_of_memory_ends("record-pages");
  platform::take_back_writes_on_signals();
  platform::ignore_file_size_signal();  // its report too may go to a file past the limit
  platform::ignore_broken_pipe_signal();
}

}  // namespace records
