// The web build's end when memory runs out (out_of_memory.h): there is one allocator, the C
// library's, whose failure reaches operator new's handler; the memory grows until the browser
// or node refuses it. The line goes to stderr, which the browser's page shows.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/core/out_of_memory.h"

namespace platform {
namespace {

char line[128] = "out of memory\n";  // made when the name is given: none may be left when needed
void (*first_step)() = nullptr;

}  // namespace

void out_of_memory_ends(const char* name) {
  std::snprintf(line, sizeof line, "%s: out of memory\n", name);
  std::set_new_handler([] { out_of_memory(); });
}

void first_when_out_of_memory(void (*step)()) { first_step = step; }

void out_of_memory() {
  if (void (*step)() = first_step) {
    first_step = nullptr;
    step();
  }
  std::fflush(stdout);
  std::fputs(line, stderr);
  std::_Exit(1);
}

void end_if_memory_short(std::size_t) {}

}  // namespace platform
