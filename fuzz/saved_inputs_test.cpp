// Every fuzz input the tests keep replayed as an ordinary test, in every build: the seeds the
// build writes from the sources (fuzz/make_seeds.py, into LESSONS_FUZZ_SEEDS) and the inputs
// that once found a fault (fuzz/regressions/). None may end on the error screen, send a number
// that is not finite to the surface, or trip a sanitizer. The seeds must open every item of
// every program's sub-menus and hold the lesson code's literals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/program_input.h"
#include "fuzz/text_input.h"
#include "tools/testing/program_cases.h"

namespace {

namespace fs = std::filesystem;

fs::path regressions_dir() {
  const char* src = std::getenv("LESSONS_SOURCE_DIR");
  return fs::path(src ? src : ".") / "fuzz" / "regressions";
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files in `dir`, in name order; none when there is no such folder.
std::vector<fs::path> files_in(const fs::path& dir) {
  std::vector<fs::path> files;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The inputs kept for `target`, its seeds first.
std::vector<fs::path> saved_inputs(const std::string& target) {
  std::vector<fs::path> out = files_in(fs::path(LESSONS_FUZZ_SEEDS) / target);
  const std::vector<fs::path> regressions = files_in(regressions_dir() / target);
  out.insert(out.end(), regressions.begin(), regressions.end());
  return out;
}

// One page for all the inputs, as in the fuzz targets; a fresh one after a fault, so that a
// page broken by one input is not blamed on the next.
class Page {
 public:
  platform::Headless* get() { return page_.get(); }
  void expect_clean(const std::string& fault, const fs::path& input) {
    EXPECT_EQ(fault, "") << input;
    if (!fault.empty()) page_ = std::make_unique<platform::Headless>();
  }

 private:
  std::unique_ptr<platform::Headless> page_ = std::make_unique<platform::Headless>();
};

TEST(SavedFuzzInputs, EveryProgramRunsItsInputsWithoutFault) {
  for (const char* name : {LESSON_PROGRAM_NAMES}) {
    const programs::Program program = programs::find(name);
    ASSERT_TRUE(program) << name;
    const auto files = saved_inputs(name);
    EXPECT_FALSE(files.empty()) << "no saved inputs for " << name << ": the build writes its seeds (fuzz_seeds)";
    Page page;
    for (const fs::path& f : files) page.expect_clean(fuzz::run_program_input(program, read_file(f), page.get()), f);
  }
}

TEST(SavedFuzzInputs, TextDrawersRunTheirInputsWithoutFault) {
  const auto files = saved_inputs("text");
  EXPECT_FALSE(files.empty());
  Page page;
  for (const fs::path& f : files) page.expect_clean(fuzz::run_text_input(read_file(f), *page.get()), f);
}

// Each program's seeds open every item of every unit's sub-menu (the constants the program
// runs on, its units.h), and no item that is not there.
TEST(FuzzSeeds, OpenEveryItemOfEverySubMenu) {
  for (const tools::testing::ProgramCase& c : tools::testing::program_cases()) {
    const std::regex unit_then_item("^\r([0-9]+)\r([0-9]+)\r");
    std::set<std::pair<int, int>> wanted, opened;
    for (std::size_t unit = 1; unit <= c.sub_menus.size(); ++unit)
      for (int item = 1; item <= c.sub_menus[unit - 1].exit(); ++item) wanted.emplace(static_cast<int>(unit), item);
    for (const fs::path& f : files_in(fs::path(LESSONS_FUZZ_SEEDS) / c.name)) {
      const std::string keys = fuzz::read_program_input(read_file(f)).keys;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(keys, m, unit_then_item)) << f << " does not start with a unit and an item";
      opened.emplace(std::stoi(m[1]), std::stoi(m[2]));
    }
    EXPECT_EQ(opened, wanted) << c.name;
  }
}

// The text seeds hold the lesson code's literals, each sub-menu's line among them, as markup;
// no header's name (an #include's path is not a literal of the code).
TEST(FuzzSeeds, HoldTheLessonCodesLiterals) {
  std::set<std::string> markup;
  for (const fs::path& f : files_in(fs::path(LESSONS_FUZZ_SEEDS) / "text")) {
    const std::string bytes = read_file(f);
    ASSERT_FALSE(bytes.empty()) << f;
    EXPECT_FALSE(bytes.ends_with(".h")) << f << ": " << bytes.substr(1);
    if (static_cast<unsigned char>(bytes[0]) % static_cast<int>(fuzz::TextDrawer::Count) ==
        static_cast<int>(fuzz::TextDrawer::Markup))
      markup.insert(bytes.substr(1));
  }
  for (const tools::testing::ProgramCase& c : tools::testing::program_cases())
    for (const shell::SubMenu& menu : c.sub_menus) EXPECT_TRUE(markup.contains(std::string(menu.line))) << c.name << ": " << menu.line;
}

}  // namespace
