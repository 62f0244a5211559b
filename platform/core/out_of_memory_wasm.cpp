// The web build's end when memory runs out (out_of_memory.h): the memory grows until the
// browser or node refuses it, and then the allocation that fails, anywhere, ends the process.
// As on the desktop, the process's allocator is the C library's (emscripten's dlmalloc) under
// definitions of its own that end the process instead of giving null: the runtime's JavaScript
// allocates there too (the stack a key wait puts aside, 64 KiB at each wait), and would take
// a null for a place to write. The line goes to stderr, which the browser's page shows in its
// own words (web/site/page.js).
#include <cerrno>
#include <cstddef>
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

// The allocator, dlmalloc's own (whose names these replace: they are weak there), with a
// failure ending the process. realloc(p, 0) frees p and gives null, and the aligned ones refuse
// a bad alignment with EINVAL: neither is running out.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* emscripten_builtin_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
  void* p = __libc_malloc(size);
  if (!p) platform::out_of_memory();
  return p;
}

void* calloc(std::size_t count, std::size_t size) {
  void* p = __libc_calloc(count, size);
  if (!p) platform::out_of_memory();
  return p;
}

void* realloc(void* old, std::size_t size) {
  void* p = __libc_realloc(old, size);
  if (!p && (size != 0 || !old)) platform::out_of_memory();
  return p;
}

void* memalign(std::size_t alignment, std::size_t size) {
  void* p = emscripten_builtin_memalign(alignment, size);
  if (!p && errno == ENOMEM) platform::out_of_memory();
  return p;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment == 0 || alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  *out = memalign(alignment, size);
  return 0;
}
}
