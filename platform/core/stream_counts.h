// How many of the run's bytes reached each stream the program was handed (its standard output,
// a /dev/fd/N a tool writes a file to), so that the line saying a write to one failed counts
// them and its user can cut them off: what the program wrote to a stream it was handed stays
// there. What reached a stream is always the first bytes the run sent it: once a write to it
// failed, no more is tried there.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes every byte of `bytes` to the stream `fd` as write_all does, counting those that reach
// it. False, with errno set, when a write failed, or when one to `fd` failed before (nothing is
// tried then, errno that write's). Makes no allocation, for a process that runs out of memory
// as it flushes. Counts up to 64 streams a run, each one the first time it is written to.
bool write_counted(int fd, std::string_view bytes);

// Why the first failed write to the stream `fd` failed (an errno), 0 when none has.
int first_failure(int fd);

// What a failure's line adds about the stream `fd`: " (none of it reached the stream)", or
// " (2,359,291 bytes of it reached the stream and stay there)".
std::string reached_the_stream(int fd);

}  // namespace platform
