// Every saved fuzz input (the seeds and the inputs that once found a fault) replayed as an
// ordinary test, in every build: none may end on the error screen, send a number that is not
// finite to the surface, or trip a sanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/program_input.h"
#include "fuzz/text_input.h"

namespace {

namespace fs = std::filesystem;

fs::path fuzz_dir() {
  const char* src = std::getenv("LESSONS_SOURCE_DIR");
  return fs::path(src ? src : ".") / "fuzz";
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files saved for `target`, seeds first, in name order.
std::vector<fs::path> saved_inputs(const std::string& target) {
  std::vector<fs::path> out;
  for (const char* kind : {"seeds", "regressions"}) {
    std::vector<fs::path> files;
    const fs::path dir = fuzz_dir() / kind / target;
    if (fs::is_directory(dir))
      for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    out.insert(out.end(), files.begin(), files.end());
  }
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
    EXPECT_FALSE(files.empty()) << "no saved inputs for " << name << ": run fuzz/make_seeds.py";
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

}  // namespace
