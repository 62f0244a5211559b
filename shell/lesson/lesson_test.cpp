#include "shell/lesson/lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/headless/headless.h"
#include "shell/testing/field_declarations.h"

namespace {

TEST(Lesson, ArraysHaveTheirBoundsFromTheStart) {
  platform::Headless P;
  shell::Lesson L{P};
  EXPECT_EQ(L.T.bound(), 80);
  EXPECT_EQ(L.T_s.bound(), 80);
  EXPECT_EQ(L.F.bound(), 40);
  EXPECT_EQ(L.F_s.bound(), 40);
  EXPECT_EQ(L.X_a.bound(), 40);
  EXPECT_EQ(L.Y_a.bound(), 40);
}

// The field names a header declares: every name of every declaration line.
std::set<std::string> declared_fields(const std::string& path) {
  std::set<std::string> names;
  for (const shell::testing::FieldDeclaration& d : shell::testing::field_declarations(path))
    names.insert(d.names.begin(), d.names.end());
  return names;
}

// A field declared again in shell::Lesson would silently hide the one typeset::State has,
// and the two folders would then read different values.
TEST(Lesson, DeclaresNoFieldOfTheDrawingStateAgain) {
  const char* root = std::getenv("LESSONS_SOURCE_DIR");
  ASSERT_NE(root, nullptr);
  auto state = declared_fields(std::string(root) + "/typeset/state.h");
  auto lesson = declared_fields(std::string(root) + "/shell/lesson/lesson.h");
  ASSERT_TRUE(state.count("P") && state.count("X") && state.count("BUN") && state.count("KAKKO"));
  ASSERT_TRUE(lesson.count("RND") && lesson.count("XI1") && lesson.count("T") && lesson.count("YI1"));
  for (const std::string& f : lesson) EXPECT_EQ(state.count(f), 0u) << f << " is declared in both";
}

// A program's own lesson (a struct deriving from shell::Lesson in its folder) likewise
// declares no name of the shared ones.
TEST(Lesson, AProgramsOwnLessonDeclaresNoSharedFieldAgain) {
  const char* root = std::getenv("LESSONS_SOURCE_DIR");
  ASSERT_NE(root, nullptr);
  std::set<std::string> shared = declared_fields(std::string(root) + "/typeset/state.h");
  shared.merge(declared_fields(std::string(root) + "/shell/lesson/lesson.h"));
  const std::filesystem::path base(root);
  int programs_lessons = 0;
  for (const std::filesystem::path& header : shell::testing::state_headers(root)) {
    if (header == base / "typeset/state.h" || header == base / "shell/lesson/lesson.h") continue;
    ++programs_lessons;
    for (const std::string& f : declared_fields(header.string()))
      EXPECT_EQ(shared.count(f), 0u) << f << " is declared again in " << header;
  }
  EXPECT_GT(programs_lessons, 0) << "no program's own lesson found under " << root;
}

// The fields `header` declares with no gloss beside them, in order.
std::vector<std::string> unglossed_fields(const std::string& header) {
  std::vector<std::string> out;
  for (const shell::testing::FieldDeclaration& d : shell::testing::field_declarations(header))
    if (!d.comment || d.comment->find_first_not_of(' ') == std::string::npos)
      out.insert(out.end(), d.names.begin(), d.names.end());
  return out;
}

// Every field of the shared state says beside it what it holds and how long it is kept; a
// field added bare is found, here shown on a small header first.
TEST(Lesson, EverySharedFieldHasItsGloss) {
  const std::string fixture =
      (std::filesystem::temp_directory_path() / ("unglossed_" + std::to_string(::getpid()) + ".h")).string();
  std::ofstream(fixture) << "struct S {\n"
                            "  platform::Surface& P;  // where it is drawn\n"
                            "  float A = 0;  // the text x\n"
                            "  float B = 0;\n"
                            "  rt::Array<float> C{4};  //\n"
                            "  rt::Random D;  // the one generator\n"
                            "};\n";
  const std::vector<std::string> bare = unglossed_fields(fixture);
  std::filesystem::remove(fixture);
  EXPECT_EQ(bare, (std::vector<std::string>{"B", "C"}));

  const char* root = std::getenv("LESSONS_SOURCE_DIR");
  ASSERT_NE(root, nullptr);
  const std::vector<std::filesystem::path> headers = shell::testing::state_headers(root);
  const std::filesystem::path base(root);
  for (const char* shared : {"typeset/state.h", "shell/lesson/lesson.h"})
    EXPECT_NE(std::find(headers.begin(), headers.end(), base / shared), headers.end()) << shared << " not found";
  EXPECT_GT(headers.size(), 2u) << "no program's own lesson found under " << root;
  for (const std::filesystem::path& path : headers) {
    ASSERT_FALSE(shell::testing::field_declarations(path).empty()) << "no field read from " << path;
    EXPECT_EQ(unglossed_fields(path), std::vector<std::string>{}) << path;
  }
}

// The state headers are found by what they declare, in any folder at any depth, so that a
// program's new lesson is held to the rules without being named; a header that only uses a
// lesson, or declares a struct of another base, is not one.
TEST(Lesson, StateHeadersAreFoundByWhatTheyDeclare) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("state_headers_" + std::to_string(::getpid()));
  const std::vector<std::pair<std::string, std::string>> files = {
      {"base/state.h", "namespace typeset {\nstruct State {\n  float X = 0;  // x\n};\n}\n"},
      {"base/lesson.h", "struct Lesson : typeset::State {\n  float T = 0;  // t\n};\n"},
      {"prog/unit1/own.h", "struct OwnLesson : public shell::Lesson {\n  float M = 0;  // m\n};\n"},
      {"prog/unit2/deeper.h", "struct Deeper final : OwnLesson {};\n"},
      {"prog/unit2/user.h", "void show(shell::Lesson& L);\nstruct Box : Shape {\n  float w = 0;\n};\n"},
      {"build/copy.h", "struct Copy : shell::Lesson {};\n"},
  };
  for (const auto& [name, text] : files) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  }
  const std::vector<fs::path> found = shell::testing::state_headers(root);
  fs::remove_all(root);
  EXPECT_EQ(found, (std::vector<fs::path>{root / "base/lesson.h", root / "base/state.h", root / "prog/unit1/own.h",
                                          root / "prog/unit2/deeper.h"}));
}

}  // namespace
