// Whole files for the tools: read in one piece, and written so that a file that could not be
// written whole is never left behind looking whole. Each failure comes back as the system's
// reason (strerror), for the tool's one line.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

namespace platform {

// Writes every byte of `bytes` to `fd`, again after an interruption; false, with errno set,
// when a write fails. Only write(2): safe where a process ends from a signal or X's handlers.
bool write_all(int fd, std::string_view bytes);

// Reads the whole file at `path` into `text`. Returns the reason it could not, empty when read.
std::string read_file(const std::string& path, std::string& text);

// Writes `bytes` as the file at `path`. Returns the reason it could not, empty when written.
// A regular file (or a new one) is written beside its place under a temporary name and
// renamed over it only when complete, so a failure leaves what was there before and no
// partial file; a device, pipe or other special file is written to as it is.
std::string write_file(const std::string& path, std::string_view bytes);

// The image as a PNG file's bytes (empty when Cairo cannot encode it).
std::string png_bytes(cairo_surface_t* image);

}  // namespace platform
