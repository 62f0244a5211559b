#include "platform/files/out_of_memory.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/files/files.h"

namespace platform {

namespace {

// The line, made when the handler is set: when it is needed no memory may be left for it.
char line[128];
std::size_t line_size = 0;
std::atomic_flag ending = ATOMIC_FLAG_INIT;

// operator new's handler: called when an allocation fails, in place of throwing.
void end_out_of_memory() {
  if (ending.test_and_set()) {  // another thread is ending the process already
    for (;;) ::pause();
  }
  remove_temporary_file();
  std::fflush(stdout);
  (void)write_all(STDERR_FILENO, std::string_view(line, line_size));
  std::_Exit(1);
}

}  // namespace

void end_when_out_of_memory(const char* tool) {
  const int n = std::snprintf(line, sizeof line, "%s: out of memory\n", tool);
  line_size = n < 0 ? 0 : std::min(static_cast<std::size_t>(n), sizeof line - 1);
  std::set_new_handler(end_out_of_memory);
}

}  // namespace platform
