#include "platform/core/out_of_memory.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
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

// Writes the line (or the program's name and the words, before there is one).
void write_line() {
  if (line_size > 0) {
    (void)write_all(line_fd, std::string_view(line, line_size));
  } else {
    (void)write_all(line_fd, program_invocation_short_name);
    (void)write_all(line_fd, ": out of memory\n");
  }
}

#ifndef LESSONS_SANITIZER_OWNS_MALLOC
// The main thread's stack, for telling a fault where it could not grow (ulimit -s: a library
// that recurses deep, fontconfig reading its configuration) from any other: `stack_top` a
// place near its top (main's frame), `stack_reach` how far below it a fault still counts,
// the limit and the kernel's guard gap. 0 when the stack has no limit.
std::uintptr_t stack_top = 0;
std::uintptr_t stack_reach = 0;
// What a fault did before: the default, or a handler set earlier (a sanitizer's).
struct sigaction fault_before {};
// Room for the handler to run in when the stack itself is what ran short.
constexpr std::size_t kSignalStack = 64 * 1024;

// A fault on the main thread's stack past where it could grow is memory run short: the step
// set to run first (only unlink(2) and rmdir(2)), the line, exit 1. stdout is not flushed,
// since the fault may have come inside stdio. Any other fault goes on to what handled it
// before, as the instruction runs again; a SIGSEGV sent (kill, raise) is raised again for it.
void end_when_stack_short(int sig, siginfo_t* info, void*) {
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  if (stack_top != 0 && info->si_code > 0 && at < stack_top && stack_top - at <= stack_reach) {
    long none = 0;
    if (ending_thread.compare_exchange_strong(none, syscall(SYS_gettid))) {
      if (void (*const step)() = run_first) step();
    }
    write_line();
    std::_Exit(1);
  }
  ::sigaction(sig, &fault_before, nullptr);
  if (info->si_code <= 0) ::raise(sig);
}

// Sets end_when_stack_short for SIGSEGV on a stack of its own, unless the caller ignored the
// signal or the stack has no limit.
void end_when_stack_short_from_now(const volatile char* near_top) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
  void* room = mmap(nullptr, kSignalStack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) out_of_memory();
  const stack_t own{.ss_sp = room, .ss_flags = 0, .ss_size = kSignalStack};
  if (::sigaltstack(&own, nullptr) != 0) return;
  struct sigaction a {};
  a.sa_sigaction = end_when_stack_short;
  a.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&a.sa_mask);
  if (::sigaction(SIGSEGV, nullptr, &fault_before) != 0 || fault_before.sa_handler == SIG_IGN) return;
  // The environment and the arguments lie above main's frame; the kernel keeps a gap of 1 MiB
  // (256 pages) below the stack's lowest page.
  stack_top = reinterpret_cast<std::uintptr_t>(near_top) + 1024 * 1024;
  stack_reach = static_cast<std::uintptr_t>(limit.rlim_cur) + 2 * 1024 * 1024;
  ::sigaction(SIGSEGV, &a, nullptr);
}
#endif

}  // namespace

void out_of_memory() {
  const long self = syscall(SYS_gettid);
  long none = 0;
  if (!ending_thread.compare_exchange_strong(none, self) && none != self) {
    for (;;) ::pause();  // another thread is ending the process already
  }
  if (none == 0) {  // the first time: what runs first (an allocation failing in it comes back here)
    if (void (*const step)() = run_first) step();
    std::fflush(nullptr);  // every stream printed to: stdout, the counted standard output
  }
  write_line();
  std::_Exit(1);
}

void out_of_memory_ends(const char* name) {
  const int n = std::snprintf(line, sizeof line, "%s: out of memory\n", name);
  line_size = n < 0 ? 0 : std::min(static_cast<std::size_t>(n), sizeof line - 1);
  if (const int fd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3); fd >= 0) line_fd = fd;
  std::set_new_handler([] { out_of_memory(); });
#ifndef LESSONS_SANITIZER_OWNS_MALLOC
  const volatile char here = 0;
  end_when_stack_short_from_now(&here);
#endif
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
extern "C" {
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}
#define LESSONS_LIBC_MEMALIGN __libc_memalign
#include "platform/core/ending_allocator.inc"

extern "C" {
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
