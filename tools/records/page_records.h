// The recorded drawing logs that hold every page in place: the record of each run of the table
// (records/NAME.log, the table read by tools/records/run_list.h), and beside it its reading
// (records/NAME.reading: what a screen reader gets of the run, platform/headless/headless.h),
// played and compared by the records test and written anew only by record-pages.
#pragma once

#include <string>
#include <vector>

#include "tools/records/run_list.h"

namespace records {

// The drawing log of a run, one entry per call, its reading, and how the run stopped
// ("state=waiting").
struct Played {
  std::vector<std::string> log;
  std::string reading;
  std::string state;
};
Played play(const Run& run);

// A record as found at its place: its lines, each without its '\n'; or nothing there
// (`missing`); or, when what is there cannot be read (a folder, a file this user may not
// read, a link to nothing), the system's reason (`unreadable`).
struct Record {
  std::vector<std::string> lines;
  bool missing = false;
  std::string unreadable;
};
Record read_record(const std::string& path);
// Writes every line, each ending in '\n' (making the folders it needs, removed again if it
// fails), whole or not at all (platform::write_file). Returns why it could not, empty when
// written.
std::string write_lines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace records
