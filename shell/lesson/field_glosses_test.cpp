// Every field of the drawing state (typeset/state.h) and of the lesson (shell/lesson/lesson.h)
// says in its gloss who writes it and who reads it: "W: a, b; R: c" or "W and R: a, b",
// each name a lesson folder (typeset, shell, volume1, volume2, applications) or a routine.
// These tests hold the glosses to the lesson code: every name given does write (or read)
// the field, and every write and read of it is by a folder or routine the gloss names.
// Tests, fuzz targets and benchmarks set fields to drive the routines and are not counted.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "shell/testing/field_declarations.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFolders = {"typeset", "shell", "volume1", "volume2", "applications"};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The text with comments and string and character literals blanked (newlines kept), so that
// only code is left to read.
std::string code_only(const std::string& s) {
  std::string out = s;
  for (std::size_t i = 0; i < out.size();) {
    if (out.compare(i, 2, "//") == 0) {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (out.compare(i, 2, "/*") == 0) {
      const std::size_t end = out.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
      for (; i < stop; ++i)
        if (out[i] != '\n') out[i] = ' ';
    } else if (out[i] == '"' || out[i] == '\'') {
      const char quote = out[i++];
      while (i < out.size() && out[i] != quote && out[i] != '\n') {
        if (out[i] == '\\' && i + 1 < out.size()) out[i++] = ' ';
        out[i++] = ' ';
      }
      ++i;
    } else if (out[i] == '#' && (i == 0 || out[i - 1] == '\n')) {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';  // a preprocessor line
    } else {
      ++i;
    }
  }
  return out;
}

bool is_ident(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The routine a brace opens, from the code since the previous ";", "{" or "}": the name
// before the first "(" of a head that ends with its parameter list (and qualifiers); "" for
// anything else (a namespace, a struct, a table, a lambda outside a routine).
std::string routine_of(std::string head) {
  static const std::regex function_head(
      R"(^(?:template\s*<[^;{}]*>\s*)?[\w:<>,&*\s]*?(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->[^;{}]*)?(?::[^;{}]*)?$)");
  static const std::regex not_routine(R"(^\s*(?:namespace|struct|class|enum|union)\b|\]\s*\()");
  std::smatch m;
  if (std::regex_search(head, not_routine)) return "";
  int depth = 0;  // an "=" outside the parameters makes it a variable
  for (char c : head) {
    if (c == '(' || c == '<') ++depth;
    if (c == ')' || c == '>') --depth;
    if (c == '=' && depth == 0) return "";
  }
  if (!std::regex_match(head, m, function_head)) return "";
  const std::string name = m[1].str();
  if (name == "if" || name == "for" || name == "while" || name == "switch" || name == "catch") return "";
  return name;
}

// One use of a field: where, by whom, and whether it writes or reads it (a compound
// assignment does both).
struct Use {
  std::string folder, routine, file;
  bool writes = false, reads = false;
};

// Every member access ".NAME" or "->NAME" in a file, keyed by NAME.
void collect_uses(const fs::path& path, const std::string& folder, std::map<std::string, std::vector<Use>>& uses) {
  const std::string code = code_only(read_file(path));
  std::vector<std::string> routines;  // per open brace: the routine it belongs to, "" outside one
  std::set<std::string> returns_reference;  // routines that hand back a field itself
  std::size_t head_start = 0;
  auto current = [&]() -> std::string {
    for (auto it = routines.rbegin(); it != routines.rend(); ++it)
      if (!it->empty()) return *it;
    return "";
  };
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '{') {
      const std::string head = code.substr(head_start, i - head_start);
      const std::string routine = current().empty() ? routine_of(head) : current();
      if (current().empty() && !routine.empty()) {
        static const std::regex reference_result(R"(&\s*\w+\s*\()");
        if (std::regex_search(head, reference_result)) returns_reference.insert(routine);
      }
      routines.push_back(routine);
      head_start = i + 1;
    } else if (c == '}') {
      if (!routines.empty()) routines.pop_back();
      head_start = i + 1;
    } else if (c == ';') {
      head_start = i + 1;
    }
    const bool arrow = c == '-' && i + 1 < code.size() && code[i + 1] == '>';
    if (c != '.' && !arrow) continue;
    std::size_t j = i + (arrow ? 2 : 1);
    if (j >= code.size() || !(std::isalpha(static_cast<unsigned char>(code[j])) || code[j] == '_')) continue;
    if (i > 0 && std::isdigit(static_cast<unsigned char>(code[i - 1]))) continue;  // a number
    std::size_t k = j;
    while (k < code.size() && is_ident(code[k])) ++k;
    const std::string name = code.substr(j, k - j);
    // An array element: the subscript belongs to the use.
    std::size_t after = k;
    while (after < code.size() && code[after] == ' ') ++after;
    if (after < code.size() && code[after] == '(') {
      int depth = 0;
      for (; after < code.size(); ++after) {
        if (code[after] == '(') ++depth;
        if (code[after] == ')' && --depth == 0) break;
      }
      ++after;
    }
    std::size_t next = after;
    while (next < code.size() && std::isspace(static_cast<unsigned char>(code[next]))) ++next;
    const std::string rest = code.substr(next, 12);
    // The code just before the object the member is read from.
    std::size_t start = i;
    while (start > 0 && (is_ident(code[start - 1]) || code[start - 1] == '.')) --start;
    std::size_t before = start;
    while (before > 0 && code[before - 1] == ' ') --before;
    const std::string lead = code.substr(before >= 30 ? before - 30 : 0, before >= 30 ? 30 : before);

    Use u{folder, current(), path.filename().string()};
    const bool assigned = rest.starts_with("=") && !rest.starts_with("==");
    const bool compound = rest.starts_with("+=") || rest.starts_with("-=") || rest.starts_with("*=") ||
                          rest.starts_with("/=") || rest.starts_with("++") || rest.starts_with("--") ||
                          lead.ends_with("++") || lead.ends_with("--");
    const bool mutated = rest.starts_with(".clear(") || rest.starts_with(".erase(") ||
                         rest.starts_with(".push_back(") || rest.starts_with(".append(");
    // Its address or a reference to it taken, handed to swap or returned by a routine that
    // returns a reference: written and read.
    static const std::regex reference_bound(R"(&\s*\w+\s*=\s*$)");
    const bool referenced = (lead.ends_with("&") && !lead.ends_with("&&")) || lead.ends_with("swap(") ||
                            std::regex_search(lead, reference_bound) ||
                            (lead.ends_with("return") && returns_reference.count(u.routine));
    u.writes = assigned || compound || mutated || referenced;
    u.reads = (!assigned && !rest.starts_with(".clear(")) || compound || referenced;
    uses[name].push_back(u);
  }
}

std::map<std::string, std::vector<Use>> lesson_code_uses(const fs::path& root, const std::set<fs::path>& skip) {
  std::map<std::string, std::vector<Use>> uses;
  for (const std::string& folder : kFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& p = entry.path();
      if (p.extension() != ".cpp" && p.extension() != ".h") continue;
      const std::string name = p.filename().string();
      if (name.find("test") != std::string::npos || name == "scripted_source.h" || skip.count(p)) continue;
      collect_uses(p, folder, uses);
    }
  }
  return uses;
}

// A field's gloss: the names it gives for its writers and its readers.
struct Gloss {
  std::string field, line;
  std::vector<std::string> writers, readers;
};

std::vector<std::string> split_names(const std::string& list) {
  std::vector<std::string> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    const std::size_t a = item.find_first_not_of(' '), b = item.find_last_not_of(" .");
    if (a != std::string::npos) out.push_back(item.substr(a, b - a + 1));
  }
  return out;
}

// The glosses of the fields a header declares, one declaration a line.
std::vector<Gloss> glosses(const fs::path& header) {
  static const std::regex both(R"(\bW and R:\s*([^;]*))");
  static const std::regex writers(R"(\bW:\s*([^;]*))");
  static const std::regex readers(R"(\bR:\s*([^;]*))");
  std::vector<Gloss> out;
  for (const shell::testing::FieldDeclaration& d : shell::testing::field_declarations(header)) {
    if (!d.comment || d.names.empty()) continue;
    Gloss g{d.names.front(), d.line, {}, {}};
    const std::string& text = *d.comment;
    std::smatch w;
    if (std::regex_search(text, w, both)) {
      g.writers = g.readers = split_names(w[1].str());
    } else {
      if (std::regex_search(text, w, writers)) g.writers = split_names(w[1].str());
      if (std::regex_search(text, w, readers)) g.readers = split_names(w[1].str());
    }
    out.push_back(g);
  }
  return out;
}

bool is_folder(const std::string& name) {
  for (const std::string& f : kFolders)
    if (f == name) return true;
  return false;
}

// What is wrong with one side (writers or readers) of a gloss, given the uses of its field:
// a name that never uses it so, or a use by nobody the gloss names.
std::vector<std::string> gloss_faults(const std::string& side, const std::vector<std::string>& names,
                                      const std::vector<Use>& uses, bool writing) {
  std::vector<std::string> faults;
  auto uses_so = [&](const Use& u) { return writing ? u.writes : u.reads; };
  for (const std::string& n : names) {
    bool found = false;
    for (const Use& u : uses)
      if (uses_so(u) && (is_folder(n) ? u.folder == n : u.routine == n)) found = true;
    if (!found) faults.push_back(side + " names " + n + ", which does not " + (writing ? "write" : "read") + " it");
  }
  std::set<std::string> reported;
  for (const Use& u : uses) {
    if (!uses_so(u)) continue;
    bool named = false;
    for (const std::string& n : names)
      if (n == u.folder || n == u.routine) named = true;
    const std::string who = u.routine.empty() ? u.folder + "/" + u.file : u.routine + " (" + u.folder + "/" + u.file + ")";
    if (!named && reported.insert(who).second)
      faults.push_back(side + " does not name " + who + ", which " + (writing ? "writes" : "reads") + " it");
  }
  return faults;
}

fs::path find_header(const fs::path& folder, const std::string& name) {
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().filename() == name) return entry.path();
  return {};
}

// The faults of every gloss of `header` against the lesson code under `root`.
std::vector<std::string> check_glosses(const fs::path& root, const fs::path& header, const std::set<fs::path>& skip) {
  const auto uses = lesson_code_uses(root, skip);
  std::vector<std::string> out;
  for (const Gloss& g : glosses(header)) {
    const auto it = uses.find(g.field);
    const std::vector<Use> none;
    const std::vector<Use>& field_uses = it == uses.end() ? none : it->second;
    std::vector<std::string> faults = gloss_faults("W", g.writers, field_uses, true);
    for (std::string& f : gloss_faults("R", g.readers, field_uses, false)) faults.push_back(f);
    for (const std::string& f : faults) out.push_back(g.field + ": " + f);
  }
  return out;
}

fs::path source_root() {
  const char* root = std::getenv("LESSONS_SOURCE_DIR");
  return root ? fs::path(root) : fs::path();
}

TEST(FieldGlosses, NameEveryWriterAndReaderAndNoOther) {
  const fs::path root = source_root();
  ASSERT_FALSE(root.empty());
  const fs::path state = find_header(root / "typeset", "state.h");
  const fs::path lesson = find_header(root / "shell", "lesson.h");
  ASSERT_FALSE(state.empty());
  ASSERT_FALSE(lesson.empty());
  const std::set<fs::path> declarations{state, lesson};
  for (const fs::path& header : {state, lesson}) {
    SCOPED_TRACE(header.string());
    const auto all = glosses(header);
    EXPECT_GT(all.size(), 5u) << "no glosses read";
    for (const Gloss& g : all) {
      EXPECT_FALSE(g.writers.empty()) << g.field << " names no writer: " << g.line;
      EXPECT_FALSE(g.readers.empty()) << g.field << " names no reader: " << g.line;
    }
    for (const std::string& fault : check_glosses(root, header, declarations)) ADD_FAILURE() << fault;
  }
}

// A small tree whose glosses are wrong both ways: the check finds each fault, and nothing in
// a gloss that is right.
TEST(FieldGlosses, AWrongGlossIsFound) {
  const fs::path root = fs::temp_directory_path() / ("field_glosses_" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (const std::string& f : kFolders) fs::create_directories(root / f);
  auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(root / p) << text; };
  write("typeset/state.h",
        "struct State {\n"
        "  float A = 0;  // right. W: draw_a; R: shell\n"
        "  float B = 0;  // names a reader that does not read it. W: draw_a; R: draw_a, volume1\n"
        "  float C = 0;  // leaves out a writer. W: draw_a; R: applications\n"
        "};\n");
  write("typeset/draw.cpp",
        "namespace typeset {\n"
        "namespace {\n"
        "void helper(State& S) { S.C = 2; }\n"
        "}  // namespace\n"
        "void draw_a(State& S) {\n"
        "  S.A = 1;  // S.B = 9 in a comment is no use\n"
        "  if (S.X > 0) { S.B += 1; }\n"
        "  S.C = \"S.A\" == nullptr;\n"
        "  helper(S);\n"
        "}\n"
        "}  // namespace typeset\n");
  write("shell/use.cpp", "void show(Lesson& L) { L.P.line(L.A, L.B, 0, 0); }\n");
  write("applications/use.cpp", "void page(Lesson& L) { L.X_a(L.C) = 1; }\n");
  const auto faults = check_glosses(root, root / "typeset/state.h", {root / "typeset/state.h"});
  fs::remove_all(root);
  EXPECT_EQ(faults, (std::vector<std::string>{
                        "B: R names volume1, which does not read it",
                        "B: R does not name show (shell/use.cpp), which reads it",
                        "C: W does not name helper (typeset/draw.cpp), which writes it",
                    }));
}

}  // namespace
