// record-pages [RUN...]
// record-pages --help
//
// Plays the runs of records/runs.txt (all of them, or those named; a name ending in '/'
// names every run under it, "pelimar/") and writes each one's drawing log as its record,
// printing for each the calls removed and added, and its reading (records/NAME.reading) beside
// it, a line for each written. The only way a record is made; see the
// README. Exit codes:
//   0  every chosen run played, its record written where it changed; or the usage printed;
//   1  a run could not be played, or its record not read (it is left as it is) or not written,
//      a temporary file left behind could not be removed, or what it prints could not be
//      written (its reader gone too), or memory ran out;
//   2  records/runs.txt cannot be read (a named pipe, socket or device is refused at once)
//      or has a line it refuses (its number, run name and what is wrong are printed: a name
//      whose record the file system could not hold too, or whose record or folders would be
//      another's folder or record, the run list, or something already there that cannot be
//      one, a named pipe, socket or device too; names that differ only by ASCII case are one),
//      or a name matches no run (every such name is printed); nothing is written.
// Each failure is one line on stderr. A record is written under a temporary name and renamed
// when whole; any signal that ends a process by default and can be caught
// (platform/files/ending_signals.h) ends the run by that signal with the temporary file
// removed (and the folders made for it, left empty), every record whole, old or new. A
// temporary file left by a run that could not remove it (SIGKILL, a power cut) is removed by
// the next run, which says so in one line.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/stream_writes.h"
#include "tools/records/recorder.h"

int main(int argc, char** argv) {
  records::prepare_process();
  // The report's line counts what of it reached the standard output.
  return records::record_pages(RECORDS_DIR, std::vector<std::string>(argv + 1, argv + argc),
                               platform::counted_standard_output(), stderr);
}
