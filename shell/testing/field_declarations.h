// Reading the field declarations of the lessons' state headers (typeset/state.h,
// shell/lesson/lesson.h, a program's own lesson) for the tests that hold those headers to a
// rule: one reader, so that every such test sees the same fields, and one finder of those
// headers, so that a new one is read without being named.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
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

// The state headers under `root`: every header of its folders (build trees and hidden
// folders skipped) that declares typeset's State or a struct deriving from it, directly or
// through another such struct (shell::Lesson, a program's own lesson), in path order.
inline std::vector<std::filesystem::path> state_headers(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  static const std::regex state(R"(\bstruct\s+State\s*\{)");
  static const std::regex derived(
      R"(\bstruct\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+)?(?:\w+::)*(\w+)\b)");
  struct Header {
    fs::path path;
    std::vector<std::pair<std::string, std::string>> bases;  // (struct, its base)
    bool declares_state = false;
  };
  std::vector<Header> headers;
  for (const auto& folder : fs::directory_iterator(root)) {
    const std::string name = folder.path().filename().string();
    if (!folder.is_directory() || name.starts_with(".") || name.starts_with("build")) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      if (entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      const std::string text{std::istreambuf_iterator<char>(in), {}};
      Header h{entry.path(), {}, std::regex_search(text, state)};
      for (auto it = std::sregex_iterator(text.begin(), text.end(), derived); it != std::sregex_iterator(); ++it)
        h.bases.emplace_back((*it)[1].str(), (*it)[2].str());
      if (h.declares_state || !h.bases.empty()) headers.push_back(h);
    }
  }
  // The structs that are a State, grown until no header adds one.
  std::set<std::string> states{"State"};
  for (bool grew = true; grew;) {
    grew = false;
    for (const Header& h : headers)
      for (const auto& [name, base] : h.bases)
        if (states.count(base) && states.insert(name).second) grew = true;
  }
  std::vector<fs::path> out;
  for (const Header& h : headers) {
    bool is_state = h.declares_state;
    for (const auto& [name, base] : h.bases) is_state = is_state || states.count(base);
    if (is_state) out.push_back(h.path);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace shell::testing
