// Writes to a program's standard streams: whether what it printed reached its stream, and a
// reader of its output that has gone said as a failed write rather than ending the program.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// Flushes `stream` and tells whether everything printed to it was written: empty when it was,
// otherwise the system's reason (an earlier write that failed counts, though the flush does
// not), and for the standard output once count_standard_output made it counted, the reason of
// its first failed write and how many of the run's bytes reached it, as " (none of it reached
// the stream)". Every program and tool checks its report, usage or figures with it before it
// ends.
std::string write_failure(std::FILE* stream);

// Makes stdout a stream over descriptor 1 that counts the bytes reaching it, together with
// what the program writes to that descriptor otherwise (write_counted, stream_counts.h), and
// writes nothing more once a write failed. Every tool calls it first, before it prints, so
// that the line of a report, a state line, figures or a usage not written whole counts what
// of the run's output is there.
void count_standard_output();

// Makes a write into a pipe whose reader has gone fail (EPIPE) as any failed write does, where
// SIGPIPE would end the process at that write: every program and tool calls it first, so that
// a reader gone is said as a failed write, one line and exit 1, and never ends a tool half-way
// through its work.
void ignore_broken_pipe_signal();

}  // namespace platform
