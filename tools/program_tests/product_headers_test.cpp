// Every header of a product room is there for the product: some source that is not a test's
// includes it, directly or through another product header. A header that only tests include
// belongs in its folder's testing room.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Whether `path` (from the source root, '/' between folders) is in a testing room, or in
// fuzz/ or bench/, whose code no program or tool holds.
bool in_test_room(const std::string& path) {
  return path.starts_with("testing/") || path.find("/testing/") != std::string::npos || path.starts_with("fuzz/") ||
         path.starts_with("bench/");
}

bool test_source(const std::string& path) { return in_test_room(path) || path.ends_with("_test.cpp"); }

// The quoted includes of `file`, as written (from the source root).
std::vector<std::string> includes(const fs::path& file) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (std::smatch m; std::regex_search(line, m, include)) out.push_back(m[1]);
  return out;
}

struct HeaderUse {
  std::set<std::string> checked;     // the product rooms' headers
  std::set<std::string> only_tests;  // those of them no product source reaches
};

// The sources under `root` (.h, .cpp and the build's templates .in), skipping hidden folders
// and build folders; which product headers the product sources reach.
HeaderUse header_use(const fs::path& root) {
  HeaderUse use;
  std::vector<std::string> todo;
  for (fs::recursive_directory_iterator it(root), end; it != end; ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory()) {
      if (name.starts_with(".") || name.starts_with("build")) it.disable_recursion_pending();
      continue;
    }
    const std::string path = fs::relative(it->path(), root).generic_string();
    const std::string extension = it->path().extension().string();
    if (extension == ".h" && !in_test_room(path)) use.checked.insert(path);
    if ((extension == ".cpp" || extension == ".in") && !test_source(path))
      for (const std::string& h : includes(it->path())) todo.push_back(h);
  }
  std::set<std::string> reached;
  while (!todo.empty()) {
    const std::string header = todo.back();
    todo.pop_back();
    if (!use.checked.contains(header) || !reached.insert(header).second) continue;
    for (const std::string& h : includes(root / header)) todo.push_back(h);
  }
  for (const std::string& header : use.checked)
    if (!reached.contains(header)) use.only_tests.insert(header);
  return use;
}

TEST(ProductHeaders, FoundWhereOnlyTestsIncludeThem) {
  // Each file of a small tree and what it includes; the headers to be found are marked.
  struct File {
    std::string path, text;
    bool only_tests;
  };
  const std::vector<File> files = {
      {"room/direct.h", "#include \"room/chained.h\"\n", false},
      {"room/chained.h", "", false},
      {"room/direct.cpp", "#include <vector>\n#include \"room/direct.h\"\n", false},
      {"room/tested.h", "", true},
      {"room/tested_test.cpp", "#include \"room/tested.h\"\n", false},
      {"room/helped.h", "", true},
      {"room/testing/helper.h", "#include \"room/helped.h\"\n", false},
      {"room/testing/helper.cpp", "#include \"room/testing/helper.h\"\n", false},
      {"room/through_test_header.h", "", true},
      {"room/test_header.h", "#include \"room/through_test_header.h\"\n", true},
      {"room/header_test.cpp", "#include \"room/test_header.h\"\n", false},
      {"room/benched.h", "", true},
      {"bench/bench.cpp", "#include \"room/benched.h\"\n", false},
      {"room/fuzzed.h", "", true},
      {"fuzz/target.cpp", "#include \"room/fuzzed.h\"\n", false},
      {"room/unused.h", "", true},
      {"room/generated.h", "", false},
      {"cmake/main.cpp.in", "#include \"room/generated.h\"\n", false},
      {"room/built.h", "", true},
      {"build/room/main.cpp", "#include \"room/built.h\"\n", false},
  };
  platform::testing::TempFolder root("product-headers");
  std::set<std::string> expected;
  for (const File& f : files) {
    fs::create_directories((root.path() / f.path).parent_path());
    root.write(f.path, f.text);
    if (f.only_tests) expected.insert(f.path);
  }
  EXPECT_EQ(header_use(root.path()).only_tests, expected);
}

TEST(ProductHeaders, EveryOneIsIncludedByAProductSource) {
  const char* root = std::getenv("LESSONS_SOURCE_DIR");
  ASSERT_NE(root, nullptr);
  const HeaderUse use = header_use(root);
  ASSERT_TRUE(use.checked.contains("platform/core/surface.h")) << "no product header found under " << root;
  for (const std::string& header : use.only_tests) ADD_FAILURE() << header << " is included only by tests";
}

}  // namespace
