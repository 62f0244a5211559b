// Command lines: a value named safely in a tool's one-line message, the usage `--help`
// prints, and the lesson programs' own arguments (none; --help prints what the program is).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The most bytes one argument of a command line holds: the system's limit (32 pages of 4096
// bytes with the closing zero), past which the shell cannot start the program ("Argument list
// too long"). The tools' usage says it of a key script given as one argument.
inline constexpr int kLongestArgument = 131071;

// How many characters of a value a message shows before cutting it.
inline constexpr int kQuotedChars = 64;

// `value` in single quotes, as a one-line message names it: printable UTF-8 kept; a byte that
// is no valid UTF-8, a control character, a line or paragraph separator or a direction mark
// written as \xNN for each of its bytes, a backslash as \\; past kQuotedChars characters cut
// with "..." and followed by the whole length, " (N bytes)".
std::string quoted(std::string_view value);
// How many characters of what a library said a message shows before cutting it.
inline constexpr int kPrintableChars = 160;

// `text` (what a library said, such as SDL's error, which may repeat a value it was given)
// with the same escapes, not quoted, past kPrintableChars characters cut as quoted() cuts,
// so that a line that shows it stays one short line.
std::string printable(std::string_view text);

// `--help`: prints `usage` on `out`. Returns the exit code: 0, or 1 after one line on `err`
// ("NAME: cannot write the usage: REASON") when it could not be written (write_failure,
// stream_writes.h).
int print_usage(std::string_view name, std::string_view usage, std::FILE* out = stdout, std::FILE* err = stderr);

// A lesson program's command line (`name` its executable, `title` its window title), read
// before the fonts or a display are looked for. Nullopt: no arguments, so the program runs.
// Otherwise the exit code to return: 0 when --help printed the usage on stdout (1 when that
// could not be written), 2 after one line on stderr naming the first other argument.
std::optional<int> program_command_line(std::string_view name, std::string_view title, int argc,
                                        const char* const* argv);

}  // namespace platform
