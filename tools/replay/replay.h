// Runs a program on the headless back-end from a key script: the engine of lesson-replay and
// of the tests that drive whole programs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/headless.h"

namespace replay {

enum class State { Waiting, Exit, Error };

struct Outcome {
  State state = State::Exit;
  int number = 0;  // error number, for State::Error
  int line = 0;    // error line, for State::Error
};

// A key script as written on lesson-replay's command line, in records/runs.txt and in
// window_bench's key files: one key per UTF-8 character, and the escapes
//   \n  Enter (the key "\r", code 13)      \r  Enter too
//   \b  Backspace (code 8)                 \f  Delete (code 12)
//   \\  a backslash
// Any other escape, a backslash with nothing after it, and a byte that is no UTF-8 are
// refused: `refused` names the first of them, quoted, and its byte (counted from 1).
struct DecodedKeys {
  std::string keys;     // what the script types, when taken
  std::string refused;  // why it is not taken; empty when it is
};
// `first` is the number a refusal gives the first byte of `escaped` (a piece of a longer text
// gives where it starts).
DecodedKeys decode_keys(std::string_view escaped, std::size_t first = 1);

// The seeds a run can be given: the clock's hours + minutes + seconds, 0 to 141.
inline constexpr int kLastSeed = 141;

// A seed as written on a command line or in the run list: a plain whole number from 0 to
// kLastSeed, digits only (no sign, no blank, not empty). Anything else is nullopt.
std::optional<int> parse_seed(std::string_view text);

// A clock text whose hours + minutes + seconds make `seed` (0 to 141).
std::string clock_for_seed(int seed);

// Runs `program` on `surface` until it ends, asks for a key after the script, or stops on
// the error screen.
Outcome run(const std::function<void(platform::Surface&)>& program, platform::Headless& surface);

// The last line lesson-replay prints: "state=waiting", "state=exit" or
// "state=error number=N line=L".
std::string describe(const Outcome& o);

}  // namespace replay
