// The work of record-pages (tools/records/record_pages.cpp), apart from its command line so that tests
// can run it on a folder of their own.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace records {

// Plays the runs of `dir`/runs.txt (all of them, or those `names` names; a name ending in '/'
// names every run under it, "pelimar/") and writes each one whose log differs from its record
// as `dir`/NAME.log, printing to `out` each record written and the calls that changed
// (tools/records/log_diff.h). A record that is there but cannot be read is never written over.
// Returns record-pages' exit code:
//   0  every chosen run played, its record written where it changed;
//   1  a run could not be played, or its record not read or not written, or `out` could not
//      be written (one line on `err` each);
//   2  the run list cannot be read or has a line it refuses, or it has no run, or a name
//      matches none of its runs (one line on `err`, naming every such name; nothing is
//      played or written).
int record_pages(const std::string& dir, const std::vector<std::string>& names, std::FILE* out, std::FILE* err);

}  // namespace records
