// How a tool ends when memory runs out: one line on stderr, "lesson-replay: out of memory",
// and exit code 1, from wherever an allocation fails (operator new, or malloc in any library,
// thread, destructor or callback: platform/core/out_of_memory.h), never an abort and a core. A
// record being written is not left behind under its temporary name (files.h), and what the
// tool printed on stdout so far is flushed first.
#pragma once

namespace platform {

// From now on an allocation that fails ends the process as above; `tool` names it in the line.
void end_when_out_of_memory(const char* tool);

}  // namespace platform
