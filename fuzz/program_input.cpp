/*
 * Turns raw bytes into a seed and a key script, runs a program with them on a surface that checks
 * its calls, and reports one fault as text, empty for none.
 */
#include "fuzz/program_input.h"

#include "fuzz/checked_surface.h"
#include "tools/replay/replay.h"

namespace fuzz {
namespace {

char key_for(unsigned char b) {
  if (b == '\n') return '\r';
  if (b == 0x7F) return '\f';
  if (kKeys.find(static_cast<char>(b)) != std::string_view::npos) return static_cast<char>(b);
  return kKeys[b % kKeys.size()];
}

}  // namespace

ProgramInput read_program_input(std::string_view bytes) {
  ProgramInput in;
  if (bytes.empty()) return in;
  // Where char is signed, a byte above 0x7F would give a negative remainder without the cast.
  in.seed = static_cast<unsigned char>(bytes[0]) % (replay::kLastSeed + 1);
  bytes.remove_prefix(1);
  if (bytes.size() > kMaxKeys) bytes = bytes.substr(0, kMaxKeys);
  for (char b : bytes) in.keys += key_for(static_cast<unsigned char>(b));
  return in;
}

std::string run_program_input(const programs::Program& program, std::string_view bytes, platform::Headless* page) {
  const ProgramInput in = read_program_input(bytes);
  CheckedSurface surface(in.keys, replay::clock_for_seed(in.seed));
  surface.paint_on(page);
  run_checked(program, surface);
  // A bad number is told ahead of an error screen when a run has both; the page is tested only
  // after neither.
  if (!surface.bad_call().empty()) return "not a finite number: " + surface.bad_call();
  if (!surface.error().empty()) return "error screen: " + surface.error();
  return page ? check_page_draws(*page) : std::string();
}

}  // namespace fuzz
