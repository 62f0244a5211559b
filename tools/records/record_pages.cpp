// record-pages [RUN...]
//
// Plays the runs of records/runs.txt (all of them, or those named; a name ending in '/'
// names every run under it, "pelimar/") and writes each one's drawing log as its record,
// printing for each the calls removed and added. The only way a record is made; see the
// README. Exit codes:
//   0  every chosen run played, its record written where it changed;
//   1  a run could not be played, or its record not read (it is left as it is) or not written,
//      or what it prints could not be written, or memory ran out;
//   2  records/runs.txt cannot be read or has a line it refuses (its number, run name and
//      what is wrong are printed), or a name matches no run (every such name is printed);
//      nothing is written.
// Each failure is one line on stderr. A record is written under a temporary name and renamed
// when whole; SIGINT, SIGTERM or SIGHUP ends the run by that signal with the temporary file
// removed, every record whole, old or new.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/out_of_memory.h"
#include "tools/records/recorder.h"

int main(int argc, char** argv) {
  platform::end_when_out_of_memory("record-pages");
  platform::remove_temporary_file_on_signals();
  platform::ignore_file_size_signal();  // its report too may go to a file past the limit
  return records::record_pages(RECORDS_DIR, std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
