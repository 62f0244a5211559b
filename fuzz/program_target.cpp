// libFuzzer target: one lesson program (LESSON_PROGRAM) driven by keys from the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/program_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Drawing calls are checked but not painted: painting made runs five times slower, and
  // what could break the page, text, is the text drawers' target's work. The saved inputs
  // are replayed with painting in the tests.
  const std::string fault =
      fuzz::run_program_input(programs::find(LESSON_PROGRAM), {reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "%s: %s\n", LESSON_PROGRAM, fault.c_str());
    std::abort();
  }
  return 0;
}
