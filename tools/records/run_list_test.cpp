// The run list, records/runs.txt, against the programs: every program has runs, and the runs
// that enter a unit type what its sub-menu (its SubMenu constant, tools/testing/program_cases.h)
// takes: each page's number, and 0, the number above the exit and the exit in the run of
// its refusals. A failure names the line to add or change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/records/run_list.h"
#include "tools/testing/program_cases.h"
#include "tools/programs/programs.h"

namespace {

using tools::testing::ProgramCase;

const std::vector<records::Run>& runs() {
  static const std::vector<records::Run> all = records::read_run_list(RECORDS_DIR "/runs.txt").runs;
  return all;
}

// The keys as the run list writes them: number n and Enter.
std::string typed(int n) { return std::to_string(n) + "\\n"; }

// Record a run with: the command that writes its record.
std::string record_command(const std::string& run) { return "build/tools/record-pages " + run; }

TEST(RunList, EveryProgramHasRuns) {
  for (const programs::Entry& e : programs::all()) {
    const bool any = std::ranges::any_of(runs(), [&](const records::Run& r) { return r.program == e.name; });
    EXPECT_TRUE(any) << "records/runs.txt has no run of " << e.name
                     << ": add its runs (its main menu, each unit's refusals, every page; see the head of the"
                        " file) and record them with "
                     << record_command(std::string(e.name) + "/");
  }
}

class UnitRuns : public ::testing::TestWithParam<ProgramCase> {};

// A unit's refusals run: the unit, 0 and the number above its exit (both refused), its exit,
// then the main menu's exit.
TEST_P(UnitRuns, RefusalRunsTypeTheNumbersTheSubMenuRefuses) {
  const ProgramCase& c = GetParam();
  for (int n = 1; n <= static_cast<int>(c.sub_menus.size()); ++n) {
    const int exit = c.sub_menus[static_cast<std::size_t>(n - 1)].exit();
    const std::string prefix = std::string(c.name) + "/u" + std::to_string(n) + "-";
    const std::string keys = typed(n) + typed(0) + typed(exit + 1) + typed(exit) + c.exit + "\\n";
    int found = 0;
    for (const records::Run& r : runs()) {
      if (!r.name.starts_with(prefix) || !r.name.ends_with("sub-menu-refusals")) continue;
      ++found;
      EXPECT_EQ(r.keys, keys) << "records/runs.txt, the line of " << r.name << ": unit " << n
                              << "'s sub-menu (kUnit" << n << "Menu) leaves on " << exit
                              << ", so its keys must be " << keys << "; change them and re-record the run with "
                              << record_command(r.name);
    }
    EXPECT_EQ(found, 1) << "records/runs.txt needs one line " << prefix << "sub-menu-refusals (" << prefix
                        << "aim-and-sub-menu-refusals where the unit has an aim screen), program " << c.name
                        << ", seed 0, keys " << keys << ", recorded with " << record_command("NAME");
  }
}

// A page run, named PROGRAM/uN-pPP..., enters unit N and chooses page P; every page has one.
TEST_P(UnitRuns, EveryPageHasARunThatChoosesIt) {
  const ProgramCase& c = GetParam();
  for (int n = 1; n <= static_cast<int>(c.sub_menus.size()); ++n) {
    const int pages = static_cast<int>(c.sub_menus[static_cast<std::size_t>(n - 1)].pages.size());
    const std::string unit = std::string(c.name) + "/u" + std::to_string(n) + "-p";
    std::vector<int> runs_of_page(static_cast<std::size_t>(pages) + 1);
    for (const records::Run& r : runs()) {
      if (!r.name.starts_with(unit)) continue;
      const std::string digits = r.name.substr(unit.size(), 2);
      if (digits.size() != 2 || !std::ranges::all_of(digits, [](char d) { return d >= '0' && d <= '9'; })) {
        ADD_FAILURE() << "records/runs.txt, " << r.name << ": a page run is named " << unit << "PP..., PP the page";
        continue;
      }
      const int page = std::stoi(digits);
      EXPECT_TRUE(page >= 1 && page <= pages)
          << "records/runs.txt, " << r.name << ": unit " << n << " of " << c.name << " has pages 1 to " << pages;
      EXPECT_TRUE(r.keys.starts_with(typed(n) + typed(page)))
          << "records/runs.txt, " << r.name << ": its keys must begin " << typed(n) + typed(page);
      if (page >= 1 && page <= pages) ++runs_of_page[static_cast<std::size_t>(page)];
    }
    for (int p = 1; p <= pages; ++p) {
      const std::string name = unit + (p < 10 ? "0" : "") + std::to_string(p);
      EXPECT_GT(runs_of_page[static_cast<std::size_t>(p)], 0)
          << "records/runs.txt has no run of page " << p << " of unit " << n << " of " << c.name << ": add " << name
          << " (program " << c.name << ", keys " << typed(n) + typed(p)
          << " and the keys that play the page to its end; three seeds if it is random) and record it with "
          << record_command(name);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, UnitRuns, ::testing::ValuesIn(tools::testing::program_cases()));

}  // namespace
