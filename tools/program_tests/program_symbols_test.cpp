// No program's executable holds what only the tools and tests link: every function defined by
// a library that no program links (the build gives the list, every library of the build
// outside the programs' link closures: the testing rooms', the tools', the fuzzers', the
// benchmarks') is missing from each of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tools/testing/built_programs.h"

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

// The libraries' files, as CMake gives them: "PATH|PATH|...".
std::vector<std::string> libraries_no_program_links() {
  std::vector<std::string> files;
  std::string rest = LIBRARIES_NO_PROGRAM_LINKS;
  for (std::size_t bar; (bar = rest.find('|')) != std::string::npos; rest.erase(0, bar + 1))
    if (bar > 0) files.push_back(rest.substr(0, bar));
  if (!rest.empty()) files.push_back(rest);
  return files;
}

TEST(ProgramSymbols, NoProgramHoldsWhatOnlyToolsAndTestsLink) {
  const std::vector<std::string> programs = tools::testing::built_programs();
  ASSERT_FALSE(programs.empty());
  std::vector<std::set<std::string>> defined;
  for (const std::string& program : programs) {
    defined.push_back(defined_functions(program, false));
    ASSERT_FALSE(defined.back().empty()) << "nm found no function in " << program;
  }
  const std::vector<std::string> libraries = libraries_no_program_links();
  ASSERT_FALSE(libraries.empty());
  for (const std::string& library : libraries) {
    const std::set<std::string> functions = defined_functions(library, true);
    ASSERT_FALSE(functions.empty()) << "nm found no function in " << library;
    for (std::size_t i = 0; i < programs.size(); ++i)
      for (const std::string& name : functions)
        EXPECT_FALSE(defined[i].contains(name)) << programs[i] << " holds " << name << " of " << library;
  }
}

}  // namespace
