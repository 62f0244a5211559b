// seed-facts: what fuzz/make_seeds.py needs to know of the fuzz harness and the programs,
// printed from their definitions, one fact a line:
//
//   last_seed N               rt::kLastSeed: a program input's first byte picks 0..N
//   text_drawers N MARKUP     fuzz::TextDrawer: N drawers, the markup drawer's number
//   keys HEX                  fuzz::kKeys, its bytes in hexadecimal
//   program NAME ITEMS...     for every program of the program table, in its order: each
//                             unit's sub-menu items (its pages and its exit), unit 1 first
//
// The build runs it to write the seeds (fuzz/CMakeLists.txt); it takes no arguments.
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz/program_input.h"
#include "fuzz/text_input.h"
#include "platform/core/runtime.h"
#include "shell/pages/unit_frame.h"
#include "tools/programs/programs.h"

namespace {

std::string hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::string facts() {
  std::string out = "last_seed " + std::to_string(rt::kLastSeed) + "\n";
  out += "text_drawers " + std::to_string(static_cast<int>(fuzz::TextDrawer::Count)) + " " +
         std::to_string(static_cast<int>(fuzz::TextDrawer::Markup)) + "\n";
  out += "keys " + hex(fuzz::kKeys) + "\n";
  for (const programs::Entry& e : programs::all()) {
    out += "program " + std::string(e.name);
    for (const shell::SubMenu* menu : e.sub_menus) out += " " + std::to_string(menu->exit());
    out += "\n";
  }
  return out;
}

}  // namespace

int main(int argc, char**) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: seed-facts (it takes no arguments)\n");
    return 2;
  }
  const std::string out = facts();
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "seed-facts: cannot write the standard output\n");
    return 1;
  }
  return 0;
}
