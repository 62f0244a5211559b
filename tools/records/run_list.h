// The table of recorded runs, records/runs.txt: one reader, shared by record-pages and the
// records tests, that takes a line only when it can be played as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace records {

// One line of the table: `name program seed keys`, e.g.
//   pelimar/u5-p03-seed7  pelimar  7  5\n3\nkkkkk
// The keys are written as lesson-replay's --keys takes them (platform::decode_keys: \n is Enter).
struct Run {
  std::string name;
  std::string program;
  int seed = 0;
  std::string keys;  // escaped, as in the table
};

// What a run list holds: the runs of the lines it took, and one message for each line it
// refused ("'PATH':LINE: 'NAME': what is wrong", each value through platform::quoted), of
// which no run is made. `unreadable` says why the file could not be read ("cannot read 'PATH':
// No such file or directory"); then there is nothing else.
struct RunList {
  std::vector<Run> runs;
  std::vector<std::string> refused;
  std::string unreadable;

  bool ok() const { return unreadable.empty() && refused.empty(); }
};

// Reads the table's text, `source` naming it in messages: the run list's path, whose folder
// holds the records. A UTF-8 byte order mark before the first line, blank lines and lines whose
// first non-blank character is '#' are skipped. A line is refused when it has fewer or more
// than four fields, a name that is not words of letters, digits, '-', '_' and '.' joined by
// '/' (none empty, "." or "..", so that it cannot reach outside records/) or repeats an
// earlier line's, a
// name whose record the file system could not hold there (a word longer than it takes, or a
// path longer than the system takes: platform::name_too_long), names no known program, has a
// seed that is not a whole number from 0 to replay::kLastSeed, or keys that
// platform::decode_keys refuses. It is refused too when its record and folders cannot stand
// beside the earlier lines' and what the folder holds: a path is a file or a folder, never
// both, so its record (NAME.log) may not be a folder of an earlier name ("p/zz" after
// "p/zz.log/q"), the run list itself, or a folder, named pipe, socket or device already there
// (through links), and none of its folders may be an earlier name's record ("p/zz.log/q"
// after "p/zz"), the run list ("runs.txt/x") or anything else already there that is no
// folder. Names and paths are compared with ASCII case aside, as a folder that folds case
// holds them ("p/ZZ" repeats "p/zz", "X.LOG/y" meets "x"), on every file system.
RunList parse_run_list(std::string_view text, const std::string& source);

// The same, for the file at `path`.
RunList read_run_list(const std::string& path);

}  // namespace records
