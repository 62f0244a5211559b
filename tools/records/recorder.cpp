#include "tools/records/recorder.h"

#include <algorithm>
#include <optional>

#include "platform/core/command_line.h"
#include "tools/records/log_diff.h"
#include "tools/records/page_records.h"

namespace records {

namespace {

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

// The runs `names` chooses from the run list at `dir`, or nullopt after the one line that
// refuses the list or the names (record-pages' exit code 2).
std::optional<std::vector<Run>> chosen_runs(const std::string& dir, const std::vector<std::string>& names,
                                            std::FILE* err) {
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
  std::vector<Run> runs;
  for (Run& run : list.runs)
    if (chosen(run, names)) runs.push_back(std::move(run));
  if (runs.empty()) {
    std::fprintf(err, "record-pages: no run in %s\n", run_list.c_str());
    return std::nullopt;
  }
  return runs;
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
  if (!old.missing && old.lines == p.log) return true;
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
  return true;
}

}  // namespace

int record_pages(const std::string& dir, const std::vector<std::string>& names, std::FILE* out, std::FILE* err) {
  const std::optional<std::vector<Run>> runs = chosen_runs(dir, names, err);
  if (!runs) return 2;
  int changed = 0, failed = 0;
  for (const Run& run : *runs) failed += !record_run(dir, run, out, err, changed);
  std::fprintf(out, "%zu runs played, %d records written\n", runs->size(), changed);
  if (const std::string why = platform::write_failure(out); !why.empty()) {
    std::fprintf(err, "record-pages: cannot write the standard output: %s\n", why.c_str());
    return 1;
  }
  return failed ? 1 : 0;
}

}  // namespace records
