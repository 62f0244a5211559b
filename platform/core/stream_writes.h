// Writes to a program's standard streams: whether what it printed reached its stream, how many
// of the run's bytes reached each stream it was handed (its standard output, a /dev/fd/N a tool
// writes a file to), and a reader of its output that has gone said as a failed write rather
// than ending the program. What the program wrote to a stream it was handed stays there, and
// the line saying a write to it failed counts those bytes, so that its user can cut them off.
// What reached a stream is always the first bytes the run sent it: once a write to it failed,
// no more is tried there.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// Flushes `stream` and tells whether everything printed to it was written: empty when it was,
// otherwise the system's reason (an earlier write that failed counts, though the flush does
// not), and for the counted standard output (counted_standard_output), the reason of its first
// failed write and how many of the run's bytes reached it, as " (none of it reached the
// stream)". Every program and tool checks its report, usage or figures with it before it ends.
std::string write_failure(std::FILE* stream);

// The standard output as a stream that counts the bytes reaching descriptor 1, together with
// what the program writes to that descriptor otherwise (write_counted), and writes nothing more
// once a write failed. A tool prints its report, state line, figures and usage to it, so that
// the line of one not written whole counts what of the run's output is there. Made at the
// first call, after what stdout holds is flushed; stdout itself where memory ran out.
std::FILE* counted_standard_output();

// Writes every byte of `bytes` to the stream `fd` as write_all does, counting those that reach
// it. A stream is the file its descriptor leads to: every descriptor onto it (a copy made with
// `3>&1`, another open of it with `3>>out`) counts with the others, so that each line about it
// counts all the run's bytes that reached it. False, with errno set, when a write failed, or
// when one to that stream failed before (nothing is tried then, errno that write's). Makes no
// allocation, for a process that runs out of memory as it flushes. Counts up to 64 streams a
// run, each one the first time it is written to.
bool write_counted(int fd, std::string_view bytes);

// What a failure's line adds about the stream `fd`: " (none of it reached the stream)", or
// " (2,359,291 bytes of it reached the stream and stay there)".
std::string reached_the_stream(int fd);

// Makes a write into a pipe whose reader has gone fail (EPIPE) as any failed write does, where
// SIGPIPE would end the process at that write: every program and tool calls it first, so that
// a reader gone is said as a failed write, one line and exit 1, and never ends a tool half-way
// through its work.
void ignore_broken_pipe_signal();

}  // namespace platform
