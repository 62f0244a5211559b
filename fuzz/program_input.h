// A whole program run from fuzz input: the first byte picks the seed (the start-up clock),
// every later byte one key a user can press. Shared by the fuzz targets and by the tests
// that replay the saved inputs in every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/headless/headless.h"
#include "tools/programs/programs.h"

namespace fuzz {

// At most this many keys are taken from one input; the rest is ignored.
inline constexpr std::size_t kMaxKeys = 300;

// Every key a user can press; the order only matters to bytes that are not keys themselves.
// fuzz/make_seeds.py reads the program seeds' keys from here.
inline constexpr std::string_view kKeys = "0123456789-./\r\b\fxya ";

struct ProgramInput {
  int seed = 0;      // 0..replay::kLastSeed
  std::string keys;  // the key script, one key per character
};

// Reads an input: the first byte's value modulo the seed count is the seed. A byte that is
// itself one of kKeys stands for that key, "\n" and 0x7F for Enter and Delete;
// any other byte picks a key by its value, so that every byte is some key and a saved input
// stays readable.
ProgramInput read_program_input(std::string_view bytes);

// Runs `program` on the input, headless, painting on `page` (kept from run to run) when
// given. Returns "" when the run ended, or waited for a key after the script, without
// fault; otherwise what went wrong: the error screen it stopped on, the first drawing call
// with a number that is not finite, or a page that no longer takes drawing.
std::string run_program_input(const programs::Program& program, std::string_view bytes,
                              platform::Headless* page = nullptr);

}  // namespace fuzz
