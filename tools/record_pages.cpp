// record-pages [RUN...]
//
// Plays the runs of records/runs.txt (all of them, or those named; a name ending in '/'
// names every run under it, "pelimar/") and writes each one's drawing log as its record,
// printing for each which calls changed. The only way a record is made; see the README.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tools/page_records.h"

namespace {

bool chosen(const records::Run& r, const std::vector<std::string>& names) {
  if (names.empty()) return true;
  for (const std::string& n : names)
    if (r.name == n || (n.ends_with('/') && r.name.starts_with(n))) return true;
  return false;
}

// The changed stretch between the logs' common beginning and common end.
void print_changes(const std::vector<std::string>& old_log, const std::vector<std::string>& new_log) {
  std::size_t head = 0;
  while (head < old_log.size() && head < new_log.size() && old_log[head] == new_log[head]) ++head;
  std::size_t tail = 0;
  while (tail < old_log.size() - head && tail < new_log.size() - head &&
         old_log[old_log.size() - 1 - tail] == new_log[new_log.size() - 1 - tail])
    ++tail;
  const std::size_t removed = old_log.size() - head - tail, added = new_log.size() - head - tail;
  std::printf("  calls %zu to %zu: %zu removed, %zu added\n", head + 1, head + std::max(removed, added), removed,
              added);
  constexpr std::size_t kShown = 12;
  for (std::size_t i = 0; i < removed && i < kShown; ++i) std::printf("  - %s\n", old_log[head + i].c_str());
  if (removed > kShown) std::printf("  - ... %zu more\n", removed - kShown);
  for (std::size_t i = 0; i < added && i < kShown; ++i) std::printf("  + %s\n", new_log[head + i].c_str());
  if (added > kShown) std::printf("  + ... %zu more\n", added - kShown);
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
      print_changes(*old_log, p.log);
    }
  }
  if (played == 0) {
    std::fprintf(stderr, "record-pages: no run of %s/runs.txt matches\n", dir.c_str());
    return 2;
  }
  std::printf("%d runs played, %d records written\n", played, changed);
  return failed ? 1 : 0;
}
