// The web build's end when memory runs out (out_of_memory.h): the memory grows until the
// browser or node refuses it, and then the allocation that fails, anywhere, ends the process.
// As on the desktop, the process's allocator is the C library's (emscripten's dlmalloc) under
// definitions of its own that end the process instead of giving null: the runtime's JavaScript
// allocates there too (the stack a key wait puts aside, 64 KiB at each wait), and would take
// a null for a place to write. The line goes to stderr, which the browser's page shows in its
// own words (web/site/page.js).
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/core/out_of_memory.h"

namespace platform {
namespace {

char line[128] = "out of memory\n";  // made when the name is given: none may be left when needed

}  // namespace

void out_of_memory_ends(const char* name) {
  std::snprintf(line, sizeof line, "%s: out of memory\n", name);
  std::set_new_handler([] { out_of_memory(); });
}

void out_of_memory() {
  std::fflush(stdout);
  std::fputs(line, stderr);
  std::_Exit(1);
}

}  // namespace platform

extern "C" void* emscripten_builtin_memalign(std::size_t alignment, std::size_t size);
#define LESSONS_LIBC_MEMALIGN emscripten_builtin_memalign
#include "platform/core/ending_allocator.inc"
