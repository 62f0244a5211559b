// A file the project keeps, a record, replaced whole: written beside its place under a
// temporary name and renamed over it only when complete.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` as the file at `path` (the file a link leads to), replacing it whole, so that
// a failure leaves what was there before and no partial file. The folders it goes in that are
// not there are made first; those it made are removed again, while they are empty, when the
// write fails or a signal ends it (take_back_writes_on_signals). A device, pipe or other
// special file is written to as write_output does. Returns the reason it could not, empty
// when written. Memory running out while it writes removes the temporary file before the
// process ends (platform/core/out_of_memory.h), as an ending signal does once
// take_back_writes_on_signals is in force.
std::string write_file(const std::string& path, std::string_view bytes);

// Why no file can be written at `path` by write_file, whatever is there: a name in it longer
// than its folder's file system takes, or the path, or the temporary name beside it, longer
// than the system takes in one call. Empty when it fits.
std::string name_too_long(const std::string& path);

// Whether `name` (a last name, in the folder of `path`) is one write_file gives the temporary
// file of `path`: '.', the last name of `path` (cut to fit), ".record-pages-" and six letters
// or digits.
bool is_temporary_name_of(std::string_view name, const std::string& path);

}  // namespace platform
