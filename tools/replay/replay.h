// Runs a program on the headless back-end from a key script: the engine of lesson-replay and
// of the tests that drive whole programs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"

namespace replay {

enum class State { Waiting, Exit, Error };

struct Outcome {
  State state = State::Exit;
  int number = 0;  // error number, for State::Error
  int line = 0;    // error line, for State::Error
};

// The seeds a run can be given: the clock's hours + minutes + seconds, 0 to kLastSeed.
using rt::kLastSeed;

// A seed as written on a command line or in the run list: a plain whole number from 0 to
// kLastSeed, digits only (no sign, no blank, not empty). Anything else is nullopt.
std::optional<int> parse_seed(std::string_view text);

// A clock text whose hours + minutes + seconds make `seed` (0 to kLastSeed).
std::string clock_for_seed(int seed);

// Runs `program` on `surface` until it ends, asks for a key after the script, or stops on
// the error screen.
Outcome run(const std::function<void(platform::Surface&)>& program, platform::Headless& surface);

// The last line lesson-replay prints: "state=waiting", "state=exit" or
// "state=error number=N line=L".
std::string describe(const Outcome& o);

}  // namespace replay
