// record-pages [RUN...]
//
// Plays the runs of records/runs.txt (all of them, or those named; a name ending in '/'
// names every run under it, "pelimar/") and writes each one's drawing log as its record,
// printing for each the calls removed and added. The only way a record is made; see the README.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tools/log_diff.h"
#include "tools/page_records.h"

namespace {

bool chosen(const records::Run& r, const std::vector<std::string>& names) {
  if (names.empty()) return true;
  for (const std::string& n : names)
    if (r.name == n || (n.ends_with('/') && r.name.starts_with(n))) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = RECORDS_DIR;
  const std::vector<std::string> names(argv + 1, argv + argc);
  const std::vector<records::Run> runs = records::read_runs(dir + "/runs.txt");
  int played = 0, changed = 0, failed = 0;
  for (const records::Run& run : runs) {
    if (!chosen(run, names)) continue;
    ++played;
    const records::Played p = records::play(run);
    if (p.log.empty()) {
      std::printf("%s: not played: %s\n", run.name.c_str(), p.state.c_str());
      ++failed;
      continue;
    }
    const std::string path = dir + "/" + run.name + ".log";
    const auto old_log = records::read_lines(path);
    if (old_log && *old_log == p.log) continue;
    ++changed;
    if (!records::write_lines(path, p.log)) {
      std::printf("%s: cannot write %s\n", run.name.c_str(), path.c_str());
      ++failed;
      continue;
    }
    if (!old_log) {
      std::printf("%s: new record, %zu calls, %s\n", run.name.c_str(), p.log.size(), p.state.c_str());
    } else {
      std::printf("%s: changed, %s\n", run.name.c_str(), p.state.c_str());
      for (const std::string& line : records::describe_diff(*old_log, p.log)) std::printf("%s\n", line.c_str());
    }
  }
  if (played == 0) {
    std::fprintf(stderr, "record-pages: no run of %s/runs.txt matches\n", dir.c_str());
    return 2;
  }
  std::printf("%d runs played, %d records written\n", played, changed);
  return failed ? 1 : 0;
}
