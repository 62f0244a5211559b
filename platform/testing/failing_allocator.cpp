// A test's allocator, preloaded (LD_PRELOAD) into a program under test to make an allocation
// fail at a chosen point of its run. It stands in for glibc's __libc_malloc family, which the
// programs' own malloc calls (platform/core/out_of_memory.h), so it sees every allocation of
// the process, whatever library makes it:
//
//   LESSONS_FAIL_ALLOCATION=K     the K-th allocation (counted from 1) fails, the rest succeed
//   LESSONS_FAIL_ALLOCATION=K+    the K-th and every later one fail
//   LESSONS_COUNT_ALLOCATIONS=F   the file F holds the number of allocations the process has
//                                 made so far, an unsigned long in the machine's order, kept in
//                                 a shared mapping of F at each allocation, so that it is there
//                                 however the process ends (_Exit, a signal) (a run that makes
//                                 none has no malloc of its own in front of glibc's)
//
// A failed allocation returns null with errno ENOMEM, as glibc's does when memory runs out.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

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
// The count in LESSONS_COUNT_ALLOCATIONS's file, where asked for.
std::atomic<unsigned long>* counted = nullptr;
static_assert(std::atomic<unsigned long>::is_always_lock_free);

// Maps the count's file, emptied, where the environment names one. Nothing here allocates.
void map_count() {
  const char* path = std::getenv("LESSONS_COUNT_ALLOCATIONS");
  if (!path || counted) return;  // asked for, and not mapped yet: start() may run twice
  const int fd = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ftruncate(fd, sizeof(unsigned long)) != 0) std::abort();
  void* at = mmap(nullptr, sizeof(unsigned long), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (at == MAP_FAILED) std::abort();
  close(fd);
  counted = new (at) std::atomic<unsigned long>(0);
}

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
  map_count();
}

// Whether this allocation is to fail.
bool failing() {
  if (!real.malloc) start();  // an allocation before the constructor ran
  const unsigned long k = ++calls;
  if (counted) ++*counted;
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
