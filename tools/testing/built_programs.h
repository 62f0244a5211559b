// The built programs' executables, for the tests that start them or look into them: their
// paths, which the build gives tools_tests (LESSON_PROGRAM_BINARIES, each followed by '|').
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace tools::testing {

inline std::vector<std::string> built_programs() {
  std::vector<std::string> paths;
  std::istringstream in(LESSON_PROGRAM_BINARIES);
  for (std::string p; std::getline(in, p, '|');)
    if (!p.empty()) paths.push_back(p);
  return paths;
}

}  // namespace tools::testing
