// How a process ends when memory runs out: one line on stderr ("lesson-replay: out of memory",
// "pelimar: out of memory") and exit 1, from wherever an allocation fails, never an abort, a
// signal or a run that goes on with something missing.
//
// An executable that links this file's object (every program and tool: its main calls
// out_of_memory_ends) defines malloc, calloc, realloc, reallocarray, aligned_alloc,
// posix_memalign, memalign, valloc and pvalloc itself, each calling glibc's own (__libc_*).
// The dynamic linker binds every library's calls to them, so an allocation that fails in
// Cairo, pixman, fontconfig, FreeType, SDL, Xlib or the C++ library ends the process at
// once, before a library that does not check its malloc can use the null, or one that does
// can carry on with a blank page or a missing glyph. Under AddressSanitizer, which owns malloc,
// the definitions are left out and only operator new's handler is set.
//
// The stack is memory too: a fault where the main thread's stack could not grow (ulimit -s, a
// library that recurses deep) ends the process the same way, its handler running on a stack of
// its own (sigaltstack; handlers set later for SIGSEGV take SA_ONSTACK to run there too).
// Left out under AddressSanitizer, which handles faults itself.
//
// The web build's is out_of_memory_wasm.cpp: the same end, over emscripten's allocator, without
// first_when_out_of_memory and end_if_memory_short, which only the desktop's file writes and
// window call (node_files.cpp allocates nothing while a failed write is not yet taken back).
#pragma once

#include <cstddef>

namespace platform {

// From now on an allocation that fails ends the process: the step set by
// first_when_out_of_memory (if any) runs, what was printed is flushed, then "NAME: out of
// memory" goes to stderr (the one the process has now, even while fd 2 is pointed elsewhere),
// and the exit code is 1. The line is made now: when it is needed no memory may be left to make it. Until
// this is called NAME is the program's file name. Every program and tool calls it first thing.
void out_of_memory_ends(const char* name);

// Sets what runs first when memory runs out, before the line: how the code that leaves
// something half made while it works takes it back (platform/files/write_under_way.h sets it as
// a write of a tool's file begins, so that a tool that writes files needs nothing more). The
// step may make no allocation and is run once; one is set at a time, the last given.
void first_when_out_of_memory(void (*step)());

// Ends the process as above now: for a library that reports running out of memory by a
// status (Cairo's CAIRO_STATUS_NO_MEMORY) from an allocation of its own.
[[noreturn]] void out_of_memory();

// Whether `bytes` more of memory can still be mapped. For a step that failed without saying
// why, where running out may be why: a library loaded, a thread started or an image shared
// with the X server takes address space without malloc (the address-space or data limit:
// `ulimit -v`, `ulimit -d`). Ends the process as above when it cannot.
void end_if_memory_short(std::size_t bytes);

}  // namespace platform
