// A test's allocator, preloaded (LD_PRELOAD) into a program under test to make an allocation
// fail at a chosen point of its run. It stands in for glibc's __libc_malloc family, which the
// programs' own malloc calls (platform/core/out_of_memory.h), so it sees every allocation of
// the process, whatever library makes it:
//
//   LESSONS_FAIL_ALLOCATION=K     the K-th allocation (counted from 1) fails, the rest succeed
//   LESSONS_FAIL_ALLOCATION=K+    the K-th and every later one fail
//   LESSONS_COUNT_ALLOCATIONS=F   when the process exits, the number of allocations it made is
//                                 written to the file F (a run that makes none has no malloc
//                                 of its own in front of glibc's)
//
// A failed allocation returns null with errno ENOMEM, as glibc's does when memory runs out.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Malloc = void* (*)(std::size_t);
using Calloc = void* (*)(std::size_t, std::size_t);
using Realloc = void* (*)(void*, std::size_t);
using Memalign = void* (*)(std::size_t, std::size_t);

struct Real {
  Malloc malloc = nullptr;
  Calloc calloc = nullptr;
  Realloc realloc = nullptr;
  Memalign memalign = nullptr;
  Malloc valloc = nullptr;
  Malloc pvalloc = nullptr;
};

Real real;
std::atomic<unsigned long> calls{0};
unsigned long fail_at = 0;  // 0: none
bool fail_after = false;

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Reads the settings and finds glibc's functions, before the first allocation is served.
__attribute__((constructor(101))) void start() {
  real.malloc = next<Malloc>("__libc_malloc");
  real.calloc = next<Calloc>("__libc_calloc");
  real.realloc = next<Realloc>("__libc_realloc");
  real.memalign = next<Memalign>("__libc_memalign");
  real.valloc = next<Malloc>("__libc_valloc");
  real.pvalloc = next<Malloc>("__libc_pvalloc");
  if (const char* at = std::getenv("LESSONS_FAIL_ALLOCATION")) {
    char* end = nullptr;
    fail_at = std::strtoul(at, &end, 10);
    fail_after = end && *end == '+';
  }
}

__attribute__((destructor)) void count() {
  const char* path = std::getenv("LESSONS_COUNT_ALLOCATIONS");
  if (!path) return;
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%lu\n", calls.load());
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  if (write(fd, text, static_cast<std::size_t>(n)) != n) std::abort();
  close(fd);
}

// Whether this allocation is to fail.
bool failing() {
  if (!real.malloc) start();  // an allocation before the constructor ran
  const unsigned long k = ++calls;
  if (fail_at == 0 || k < fail_at || (k > fail_at && !fail_after)) return false;
  errno = ENOMEM;
  return true;
}

}  // namespace

extern "C" {

void* __libc_malloc(std::size_t size) { return failing() ? nullptr : real.malloc(size); }
void* __libc_calloc(std::size_t count, std::size_t size) { return failing() ? nullptr : real.calloc(count, size); }
void* __libc_realloc(void* p, std::size_t size) { return failing() ? nullptr : real.realloc(p, size); }
void* __libc_memalign(std::size_t alignment, std::size_t size) {
  return failing() ? nullptr : real.memalign(alignment, size);
}
void* __libc_valloc(std::size_t size) { return failing() ? nullptr : real.valloc(size); }
void* __libc_pvalloc(std::size_t size) { return failing() ? nullptr : real.pvalloc(size); }
}
