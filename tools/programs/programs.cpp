/*
 * Scans all() in order for both lookups, so the first entry wins if a name repeats.
 */
#include "tools/programs/programs.h"

namespace programs {

Program find(const std::string& name) {
  for (const Entry& e : all())
    if (name == e.name) return e.run;
  return {};
}

std::string names() {
  std::string out;
  for (const Entry& e : all()) out += (out.empty() ? "" : ", ") + std::string(e.name);
  return out;
}

}  // namespace programs
