// Reading the field declarations of the lessons' state headers (typeset/state.h,
// shell/lesson/lesson.h, a program's own lesson) for the tests that hold those headers to a
// rule: one reader, so that every such test sees the same fields.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace shell::testing {

// One declaration line such as "float XX = 0, YY = 0;  // gloss", "rt::Array<float> T{80};" or
// "platform::Surface& P;".
struct FieldDeclaration {
  std::vector<std::string> names;      // every name it declares, in order
  std::string line;                    // the whole line
  std::optional<std::string> comment;  // what follows "//" after the declaration, if anything
};

// The field declarations of `header`, one a line, in order: the lines that declare a float, an
// int, a bool, a string, an rt::Array, the generator or the surface (not a function).
inline std::vector<FieldDeclaration> field_declarations(const std::filesystem::path& header) {
  static const std::regex decl(
      R"(^\s*(?:float|int|bool|std::string|rt::Array<[^>]*>|rt::Random|platform::Surface&)\s+([^;(]*);(?:\s*//(.*))?)");
  static const std::regex initialiser(R"((=[^,]*|\{[^}]*\}))");
  static const std::regex name(R"((?:^|,)\s*([A-Za-z_][A-Za-z0-9_]*))");
  std::vector<FieldDeclaration> out;
  std::ifstream in(header);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, decl)) continue;
    FieldDeclaration d{{}, line, {}};
    if (m[2].matched) d.comment = m[2].str();
    // Initialisers dropped so that only the names are left.
    const std::string list = std::regex_replace(m[1].str(), initialiser, "");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), name); it != std::sregex_iterator(); ++it)
      d.names.push_back((*it)[1].str());
    out.push_back(d);
  }
  return out;
}

}  // namespace shell::testing
