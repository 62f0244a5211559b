// Reading a file whole, and naming what a file is when it is no regular file.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Reads the whole file at `path` into `text`. Returns the reason it could not, empty when read.
// Only a regular file is read: a named pipe, a socket or a device is refused without waiting
// for a writer or reading on for ever ("a named pipe, not a regular file").
std::string read_file(const std::string& path, std::string& text);

// What a file of mode `mode` (st_mode) is when it is no regular file, as a message names it:
// "a folder", "a named pipe", "a socket", "a character device"...; empty for a regular file.
std::string_view kind_of_file(unsigned mode);

}  // namespace platform
