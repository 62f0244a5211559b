// No program's executable holds what only the tools and tests link or call: every function
// defined by a library that no program links (the build gives the list, every library of the
// build outside the programs' link closures: the testing rooms', the tools', the fuzzers', the
// benchmarks') is missing from each of them, and every function of a program's own libraries
// that it holds is one its product code calls.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <stdio.h>  // getline

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/testing/built_programs.h"

namespace {

// The lines `command` prints; empty if it fails.
std::vector<std::string> output_lines(const std::string& command) {
  std::vector<std::string> lines;
  FILE* out = popen((command + " 2>/dev/null").c_str(), "r");
  if (!out) return lines;
  char* line = nullptr;
  std::size_t capacity = 0;
  for (ssize_t n; (n = getline(&line, &capacity, out)) > 0;)
    lines.emplace_back(line, line[n - 1] == '\n' ? n - 1 : n);
  std::free(line);
  if (pclose(out) != 0) lines.clear();
  return lines;
}

// nm's lines "ADDRESS TYPE NAME" of what `file` defines, the name possibly with blanks in it
// (demangled) when `options` asks for it.
struct NmSymbol {
  std::string address;
  char type;
  std::string name;
};
std::vector<NmSymbol> nm_symbols(const std::string& file, const std::string& options) {
  std::vector<NmSymbol> symbols;
  for (const std::string& line : output_lines(std::string("'") + LESSON_NM + "' " + options + " --defined-only '" + file + "'")) {
    const std::size_t type = line.find(' ');
    if (type != std::string::npos && type + 3 < line.size())
      symbols.push_back({line.substr(0, type), line[type + 1], line.substr(type + 3)});
  }
  return symbols;
}

// The functions `file` defines (nm's text symbols, demangled), only the global ones that no
// other file may define as well ('T') when `strong_only`; empty if nm fails.
std::set<std::string> defined_functions(const std::string& file, bool strong_only) {
  std::set<std::string> names;
  for (const NmSymbol& s : nm_symbols(file, "-C"))
    if (s.type == 'T' || (!strong_only && (s.type == 't' || s.type == 'W'))) names.insert(s.name);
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
      for (const std::string& name : functions) {
        // glibc's own entry points, which the failing allocator interposes and a sanitizer's
        // runtime defines in every program it is linked into: no code of ours.
        if (name.starts_with("__libc_")) continue;
        EXPECT_FALSE(defined[i].contains(name)) << programs[i] << " holds " << name << " of " << library;
      }
  }
}


// The function a code section holds (sections are a function each): ".text.F" and its cold
// part ".text.unlikely.F" are F's; "" for a section of data.
std::string section_function(const std::string& section) {
  for (const char* prefix : {".text.unlikely.", ".text.hot.", ".text.startup.", ".text."})
    if (section.starts_with(prefix)) return section.substr(std::string(prefix).size());
  return "";
}

// The symbols (mangled) that the code and data of the objects in `file` refer to, each
// reference from outside the body of the function it names: the relocations of every
// section of code or data, a section's own symbol (".text.F") read as the function F. What
// only the debugging information or the unwinding tables name is not referred to.
std::set<std::string> referenced_symbols(const std::string& file) {
  std::set<std::string> names;
  bool counted = false;
  std::string own;
  for (const std::string& line : output_lines(std::string("'") + LESSON_READELF + "' -rW '" + file + "'")) {
    if (line.starts_with("Relocation section '.rela")) {
      const std::string section = line.substr(25, line.find('\'', 25) - 25);
      counted = false;
      for (const char* prefix : {".text", ".data", ".rodata", ".init_array", ".fini_array", ".tdata"})
        counted = counted || section.starts_with(prefix);
      own = section_function(section);
      continue;
    }
    // "OFFSET INFO TYPE VALUE NAME + ADDEND"
    std::istringstream fields(line);
    std::string offset, info, type, value, name;
    if (!counted || !(fields >> offset >> info >> type >> value >> name)) continue;
    if (offset.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
    if (const std::string function = section_function(name); !function.empty()) name = function;
    if (name != own) names.insert(name);
  }
  return names;
}

std::string demangled(const std::string& name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
  if (!readable) return name;
  std::string out = readable;
  std::free(readable);
  return out;
}

// Each program's executable and its product files (its main's object, its libraries), as the
// build lists them.
std::vector<std::vector<std::string>> program_products() {
  std::vector<std::vector<std::string>> programs;
  std::ifstream in(PROGRAM_PRODUCTS);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> files;
    std::istringstream paths(line);
    for (std::string path; std::getline(paths, path, '|');)
      if (!path.empty()) files.push_back(path);
    if (files.size() > 1) programs.push_back(files);
  }
  return programs;
}

// A function of a static library comes with the whole object that defines it unless the link
// keeps only what it reaches: then each function of the product libraries that a program
// holds is one its product code refers to (or one the program hands to the libraries it loads,
// its main and its malloc family). One only tests call is not there.
TEST(ProgramSymbols, NoProgramHoldsAFunctionItsProductCodeNeverCalls) {
  if (FUZZER_COVERAGE_TABLES)
    GTEST_SKIP() << "the fuzzer's coverage tables refer to every function, so the linker keeps them all: "
                    "the build without the fuzzer checks this";
  const std::vector<std::vector<std::string>> programs = program_products();
  ASSERT_EQ(programs.size(), tools::testing::built_programs().size()) << "read from " << PROGRAM_PRODUCTS;
  std::map<std::string, std::set<std::string>> defined, referenced;  // by product file
  for (const std::vector<std::string>& files : programs) {
    const std::string& program = files[0];
    // The program's names of each address (a constructor's two names are one function).
    std::map<std::string, std::string> address;
    std::map<std::string, std::set<std::string>> names;
    for (const NmSymbol& s : nm_symbols(program, "")) {
      address[s.name] = s.address;
      names[s.address].insert(s.name);
    }
    ASSERT_FALSE(address.empty()) << "nm found nothing in " << program;
    std::set<std::string> reached;  // what the product code refers to, and what the program exports
    for (const NmSymbol& s : nm_symbols(program, "-D")) reached.insert(s.name);
    reached.insert("main");
    std::set<std::string> functions;  // the product code's
    for (std::size_t i = 1; i < files.size(); ++i) {
      if (!defined.contains(files[i])) {
        for (const NmSymbol& s : nm_symbols(files[i], ""))
          if (s.type == 'T') defined[files[i]].insert(s.name);
        referenced[files[i]] = referenced_symbols(files[i]);
        ASSERT_FALSE(referenced[files[i]].empty()) << "readelf found no reference in " << files[i];
      }
      functions.insert(defined[files[i]].begin(), defined[files[i]].end());
      reached.insert(referenced[files[i]].begin(), referenced[files[i]].end());
    }
    for (const std::string& function : functions) {
      const auto held = address.find(function);
      if (held == address.end()) continue;
      bool called = false;
      for (const std::string& name : names[held->second]) called = called || reached.contains(name);
      EXPECT_TRUE(called) << program << " holds " << demangled(function) << ", which no product code of it refers to";
    }
  }
}

}  // namespace
