// libFuzzer target: one lesson program (LESSON_PROGRAM) driven by keys from the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/program_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One page for every run: making a fresh page image for each would dominate a run.
  static platform::Headless page;
  const std::string fault =
      fuzz::run_program_input(programs::find(LESSON_PROGRAM), {reinterpret_cast<const char*>(data), size}, &page);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s: %s\n", LESSON_PROGRAM, fault.c_str());
    std::abort();
  }
  return 0;
}
