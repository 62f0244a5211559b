// What the ending signals' handler (ending_signals.cpp) takes back, each step from the writer
// that knows what it has under way. Both run in a signal's handler, with the ending signals
// and the lease's signals blocked.
#pragma once

namespace platform {

// Takes back the file write_output is writing by its name, if any, and notes that `sig` ended
// that write (output_file.cpp).
void take_back_output_on_signal(int sig);

// Removes the temporary file of the record write_file is writing, if any, and the folders made
// for it while they are empty (replace_file.cpp).
void take_back_record_on_signal();

}  // namespace platform
