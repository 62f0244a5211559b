// No program's executable holds the window's test interface: every function that the
// library platform_window_testing defines (window_testing.h) is missing from each of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tools/built_programs.h"

namespace {

// The functions `file` defines (nm's text symbols, demangled), only the global ones that no
// other file may define as well ('T') when `strong_only`; empty if nm fails.
std::set<std::string> defined_functions(const std::string& file, bool strong_only) {
  std::set<std::string> names;
  const std::string command = std::string("'") + LESSON_NM + "' -C --defined-only '" + file + "' 2>/dev/null";
  FILE* nm = popen(command.c_str(), "r");
  if (!nm) return names;
  std::string line;
  for (int c; (c = std::fgetc(nm)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    // "ADDRESS TYPE NAME", the name possibly with blanks in it.
    const std::size_t type = line.find(' ');
    if (type != std::string::npos && type + 3 < line.size()) {
      const char t = line[type + 1];
      if (t == 'T' || (!strong_only && (t == 't' || t == 'W'))) names.insert(line.substr(type + 3));
    }
    line.clear();
  }
  if (pclose(nm) != 0) names.clear();
  return names;
}

TEST(ProgramSymbols, NoProgramHoldsTheWindowsTestInterface) {
  const std::set<std::string> testing = defined_functions(WINDOW_TESTING_LIBRARY, true);
  ASSERT_FALSE(testing.empty()) << "nm found no function in " << WINDOW_TESTING_LIBRARY;
  const std::vector<std::string> programs = replay::testing::built_programs();
  ASSERT_FALSE(programs.empty());
  for (const std::string& program : programs) {
    const std::set<std::string> defined = defined_functions(program, false);
    ASSERT_FALSE(defined.empty()) << "nm found no function in " << program;
    for (const std::string& name : testing) EXPECT_FALSE(defined.contains(name)) << program << " holds " << name;
  }
}

}  // namespace
