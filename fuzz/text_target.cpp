// libFuzzer target: the text drawers on arbitrary bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::Headless page;  // one for every run, as making a page image is slow
  const std::string fault = fuzz::run_text_input({reinterpret_cast<const char*>(data), size}, page);
  if (!fault.empty()) {
    std::fprintf(stderr, "text drawers: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
