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
// (tools/records/log_diff.h), and its reading as `dir`/NAME.reading where that changed, a line
// for each. A record that is there but cannot be read is never written over.
// Returns record-pages' exit code:
//   0  every chosen run played, its record written where it changed;
//   1  a run could not be played, or its record not read or not written, or `out` could not
//      be written (one line on `err` each);
//   2  the run list cannot be read or has a line it refuses, or it has no run, or a name
//      matches none of its runs (one line on `err`, naming every such name; nothing is
//      played or written).
// A first name "--help" prints the usage on `out` instead: 0, or 1 when it could not be
// written. Before any run is played, a file beside a record of the run list named as
// write_file names that record's temporary file (platform::is_temporary_name_of), left by a
// run that could not remove it (ended by SIGKILL or a power cut), is removed, with one line on
// `out` naming it (on `err` when it cannot be removed: then 1); no other file is. Not while
// another record-pages works in `dir` at the same time: each holds the
// folder shared while it runs (flock(2)), and one removes files only while it holds it alone.
int record_pages(const std::string& dir, const std::vector<std::string>& names, std::FILE* out, std::FILE* err);

// What record-pages' main does first: memory that runs out, an ending signal, a reader of its
// report that has gone and the file size limit each end it as its head comment says.
void prepare_process();

}  // namespace records
