#include "platform/core/out_of_memory.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/core/write_all.h"

#if defined(__SANITIZE_ADDRESS__)
#define LESSONS_SANITIZER_OWNS_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LESSONS_SANITIZER_OWNS_MALLOC 1
#endif
#endif

namespace platform {

namespace {

// The line, made when the handler is set. Before that, the program's file name is used.
char line[160];
std::size_t line_size = 0;
// What runs first (first_when_out_of_memory); set on one thread, read on whichever runs out.
std::atomic<void (*)()> run_first{nullptr};
// Where the line goes: the stderr the process had when the handler was set, which is not
// where fd 2 points while a library's own messages are being caught (window.cpp).
int line_fd = STDERR_FILENO;
// The thread that is ending the process; 0 while none is.
std::atomic<long> ending_thread{0};

}  // namespace

void out_of_memory() {
  const long self = syscall(SYS_gettid);
  long none = 0;
  if (!ending_thread.compare_exchange_strong(none, self) && none != self) {
    for (;;) ::pause();  // another thread is ending the process already
  }
  if (none == 0) {  // the first time: what runs first (an allocation failing in it comes back here)
    if (void (*const step)() = run_first) step();
    std::fflush(stdout);
  }
  if (line_size > 0) {
    (void)write_all(line_fd, std::string_view(line, line_size));
  } else {
    (void)write_all(line_fd, program_invocation_short_name);
    (void)write_all(line_fd, ": out of memory\n");
  }
  std::_Exit(1);
}

void out_of_memory_ends(const char* name) {
  const int n = std::snprintf(line, sizeof line, "%s: out of memory\n", name);
  line_size = n < 0 ? 0 : std::min(static_cast<std::size_t>(n), sizeof line - 1);
  if (const int fd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3); fd >= 0) line_fd = fd;
  std::set_new_handler([] { out_of_memory(); });
}

void first_when_out_of_memory(void (*step)()) { run_first = step; }

void end_if_memory_short(std::size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p != MAP_FAILED) {
    munmap(p, bytes);
    return;
  }
  if (errno == ENOMEM) out_of_memory();
}

}  // namespace platform

#ifndef LESSONS_SANITIZER_OWNS_MALLOC
// The process's allocator, glibc's own, with a failure ending the process (see the header).
// realloc(p, 0) frees p and gives null, and the aligned ones refuse a bad alignment with
// EINVAL: neither is running out.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);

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

void* reallocarray(void* old, std::size_t count, std::size_t size) {
  std::size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) platform::out_of_memory();
  return realloc(old, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) {
  void* p = __libc_memalign(alignment, size);
  if (!p && errno == ENOMEM) platform::out_of_memory();
  return p;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment == 0 || alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* p = __libc_memalign(alignment, size);
  if (!p) platform::out_of_memory();
  *out = p;
  return 0;
}

void* valloc(std::size_t size) {
  void* p = __libc_valloc(size);
  if (!p) platform::out_of_memory();
  return p;
}

void* pvalloc(std::size_t size) {
  void* p = __libc_pvalloc(size);
  if (!p) platform::out_of_memory();
  return p;
}
}
#endif
