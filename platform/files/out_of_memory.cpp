/*
 * Passes remove_temporary_file to the core's out-of-memory ending, so core names no file code.
 */
#include "platform/files/out_of_memory.h"

#include "platform/core/out_of_memory.h"
#include "platform/files/files.h"

namespace platform {

void end_when_out_of_memory(const char* tool) { out_of_memory_ends(tool, remove_temporary_file); }

}  // namespace platform
