// Writes to a program's standard streams: whether what it printed reached its stream, and a
// reader of its output that has gone said as a failed write rather than ending the program.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// Flushes `stream` and tells whether everything printed to it was written: empty when it was,
// otherwise the system's reason (an earlier write that failed counts, though the flush does
// not), and for the counted standard output (counted_standard_output), the reason of its first
// failed write and how many of the run's bytes reached it, as " (none of it reached the
// stream)". Every program and tool checks its report, usage or figures with it before it ends.
std::string write_failure(std::FILE* stream);

// The standard output as a stream that counts the bytes reaching descriptor 1, together with
// what the program writes to that descriptor otherwise (write_counted, stream_counts.h), and
// writes nothing more once a write failed. A tool prints its report, state line, figures and
// usage to it, so that the line of one not written whole counts what of the run's output is
// there. Made at the first call, after what stdout holds is flushed; stdout itself where memory
// ran out.
std::FILE* counted_standard_output();

// Makes a write into a pipe whose reader has gone fail (EPIPE) as any failed write does, where
// SIGPIPE would end the process at that write: every program and tool calls it first, so that
// a reader gone is said as a failed write, one line and exit 1, and never ends a tool half-way
// through its work.
void ignore_broken_pipe_signal();

}  // namespace platform
