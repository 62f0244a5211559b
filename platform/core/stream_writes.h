// Writes to a program's standard streams: whether what it printed reached its stream, and a
// reader of its output that has gone said as a failed write rather than ending the program.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// Flushes `stream` and tells whether everything printed to it was written: empty when it was,
// otherwise the system's reason (an earlier write that failed counts, though the flush does
// not). Every program and tool checks its report, usage or figures with it before it ends.
std::string write_failure(std::FILE* stream);

// Makes a write into a pipe whose reader has gone fail (EPIPE) as any failed write does, where
// SIGPIPE would end the process at that write: every program and tool calls it first, so that
// a reader gone is said as a failed write, one line and exit 1, and never ends a tool half-way
// through its work.
void ignore_broken_pipe_signal();

}  // namespace platform
