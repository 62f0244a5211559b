/*
 * Looks programs up in a fixed table by a linear scan that compares names exactly, and lists the
 * names in table order. A program without a row in kPrograms is neither found nor listed.
 */
#include "tools/programs.h"

#include "applications/program.h"
#include "volume1/program.h"

namespace programs {
namespace {

struct Entry {
  const char* name;
  void (*run)(platform::Surface&);
};

constexpr Entry kPrograms[] = {
    {"pelimar", volume1::run_pelimar},
    {"dunsetra", applications::run_dunsetra},
};

}  // namespace

Program find(const std::string& name) {
  for (const Entry& e : kPrograms)
    if (name == e.name) return e.run;
  return {};
}

std::string names() {
  std::string out;
  for (const Entry& e : kPrograms) out += (out.empty() ? "" : ", ") + std::string(e.name);
  return out;
}

}  // namespace programs
