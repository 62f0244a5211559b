// Every run of records/runs.txt played and compared with its record, call by call, and with its
// reading byte for byte: a page whose text, sign, colour, place, wipe or key wait changes, or
// whose words a screen reader gets otherwise, fails here, by its run's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/replace_file.h"
#include "tools/records/page_records.h"

namespace {

const std::string kRecords = RECORDS_DIR;  // the records folder of the source tree
const std::string kActual = RECORDS_ACTUAL_DIR;  // where a differing run's new log goes

const records::RunList& run_list() {
  static const records::RunList list = records::read_run_list(kRecords + "/runs.txt");
  return list;
}
const std::vector<records::Run>& runs() { return run_list().runs; }

// The first place where two logs differ (each entry's line byte for byte, as record-pages
// compares them), with the number of `key` entries before it: the key after which the drawing
// went another way.
struct Difference {
  std::size_t entry = 0;  // index of the first differing entry
  int keys_before = 0;
  std::string expected;   // "(end of log)" where that log ended first
  std::string actual;
};
std::optional<Difference> first_difference(const std::vector<std::string>& expected,
                                            const std::vector<std::string>& actual) {
  int keys = 0;
  const std::size_t n = std::max(expected.size(), actual.size());
  for (std::size_t i = 0; i < n; ++i) {
    const bool e = i < expected.size(), a = i < actual.size();
    if (e && a && expected[i] == actual[i]) {
      keys += expected[i].starts_with("key ");
      continue;
    }
    return Difference{i, keys, e ? expected[i] : "(end of log)", a ? actual[i] : "(end of log)"};
  }
  return std::nullopt;
}

}  // namespace

namespace records {
// A run shows as its name in gtest's messages.
void PrintTo(const Run& run, std::ostream* os) { *os << run.name; }
}  // namespace records

namespace {

class PageRecord : public ::testing::TestWithParam<records::Run> {};

TEST_P(PageRecord, DrawsAsRecorded) {
  const records::Run& run = GetParam();
  const std::string about = run.name + " (program " + run.program + ", seed " + std::to_string(run.seed) +
                            ", keys " + run.keys + ")";
  const records::Record expected = records::read_record(kRecords + "/" + run.name + ".log");
  const records::Played played = records::play(run);
  ASSERT_FALSE(played.log.empty()) << about << ": " << played.state;
  const std::string actual_path = kActual + "/" + run.name + ".log";
  // Where the new log went, for the failure message.
  const auto keep_actual = [&] {
    const std::string why = records::write_lines(actual_path, played.log);
    return why.empty() ? actual_path : "not written to " + actual_path + " (" + why + ")";
  };
  if (expected.missing) {
    FAIL() << about << ": no record " << run.name << ".log; its log: " << keep_actual()
           << "; record it with build/tools/record-pages " << run.name;
  }
  ASSERT_EQ(expected.unreadable, "") << about << ": its record cannot be read";
  if (const auto d = first_difference(expected.lines, played.log)) {
    FAIL() << about << ": drawing differs after key " << d->keys_before << ", at call " << d->entry + 1
           << "\n  expected: " << d->expected << "\n  actual:   " << d->actual
           << "\n  the new log: " << keep_actual();
  }
  const records::Record reading = records::read_record(kRecords + "/" + run.name + ".reading");
  std::string recorded;
  for (const std::string& l : reading.lines) recorded.append(l).push_back('\n');
  if (reading.missing || recorded != played.reading) {
    const std::string path = kActual + "/" + run.name + ".reading";
    const std::string why = platform::write_file(path, played.reading);
    FAIL() << about << ": " << (reading.missing ? "no reading recorded" : "its reading differs")
           << "; the new reading: " << (why.empty() ? path : "not written to " + path + " (" + why + ")")
           << "; record it with build/tools/record-pages " << run.name;
  }
}

std::string test_name(const ::testing::TestParamInfo<records::Run>& info) {
  std::string out;
  for (char c : info.param.name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

INSTANTIATE_TEST_SUITE_P(Runs, PageRecord, ::testing::ValuesIn(runs()), test_name);

// A record holds its run's lines byte for byte: a number that moved by less than any
// tolerance would let pass, or a word written otherwise, is a difference, found at its call
// and after the keys before it.
TEST(PageRecords, ADifferenceIsAnyByteOfALine) {
  const std::vector<std::string> recorded = {"fill x1=0 y1=0 x2=10 y2=10 border=15 fill=15 pen=3", "key k=\"1\"",
                                             "line x1=1 y1=2 x2=3.5 y2=4 c=0 pen=1 style=solid"};
  struct Case {
    const char* what;
    std::string last;  // the run's last line
    bool differs;
  } cases[] = {
      {"the same line", recorded[2], false},
      {"a number off in its last digit", "line x1=1 y1=2 x2=3.5001 y2=4 c=0 pen=1 style=solid", true},
      {"the same number written otherwise", "line x1=1.0 y1=2 x2=3.5 y2=4 c=0 pen=1 style=solid", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Difference> d = first_difference(recorded, {recorded[0], recorded[1], c.last});
    ASSERT_EQ(d.has_value(), c.differs);
    if (!d) continue;
    EXPECT_EQ(d->entry, 2u);
    EXPECT_EQ(d->keys_before, 1);
    EXPECT_EQ(d->actual, c.last);
  }
}

// A line the reader refuses has no run, so no test of its own: it fails here.
TEST(PageRecords, RunListHasNoRefusedLine) {
  EXPECT_EQ(run_list().unreadable, "");
  for (const std::string& refused : run_list().refused) ADD_FAILURE() << refused;
}

// The record tests CTest runs are those it listed when records_tests was built; the run list
// is an input of that build (tools/CMakeLists.txt), so the two hold the same runs after a plain
// build. A run missing from CTest's list would never be played.
TEST(PageRecords, CTestPlaysEveryRunOfTheRunList) {
  const std::string prefix = "Runs/PageRecord.DrawsAsRecorded/";
  // `timeout` turns a hang into a failure: listing takes well under a second.
  const std::string command = std::string("timeout 600 '") + CTEST_COMMAND + "' -N --test-dir '" +
                              RECORDS_TESTS_DIR + "' -R '^Runs/PageRecord\\.DrawsAsRecorded/' 2>&1";
  std::FILE* listing = popen(command.c_str(), "r");
  ASSERT_NE(listing, nullptr) << command;
  std::string text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, listing)) > 0;) text.append(buf, n);
  ASSERT_EQ(pclose(listing), 0) << command << "\n" << text;
  // Lines "  Test  #12: Runs/PageRecord.DrawsAsRecorded/NAME  # GetParam() = ...".
  std::set<std::string> listed;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find(": " + prefix);
    if (line.find("Test") == std::string::npos || at == std::string::npos) continue;
    listed.insert(line.substr(at + 2 + prefix.size(), line.find(' ', at + 2) - (at + 2 + prefix.size())));
  }
  for (const records::Run& r : runs())
    EXPECT_TRUE(listed.erase(test_name({r, 0})))
        << "CTest does not play " << r.name << " of records/runs.txt: records_tests was not built again after the"
        << " run list changed (is runs.txt among its link's inputs, tools/CMakeLists.txt?)";
  for (const std::string& name : listed)
    ADD_FAILURE() << "CTest plays " << prefix << name << ", which records/runs.txt no longer has";
}

TEST(PageRecords, TableNamesEachRunOnce) {
  const auto& all = runs();
  ASSERT_FALSE(all.empty()) << "no runs in " << kRecords << "/runs.txt";
  std::set<std::string> names, test_names;
  for (const records::Run& r : all) {
    EXPECT_TRUE(names.insert(r.name).second) << "two runs named " << r.name;
    EXPECT_TRUE(test_names.insert(test_name({r, 0})).second) << "two runs read as one test: " << r.name;
  }
}

// records/ holds the run list and the records of its runs, nothing else: a record with no
// run fails here, and so does any other file (one record-pages left under a temporary name,
// a stray copy), whatever its name, and a folder that holds nothing.
TEST(PageRecords, EveryRecordBelongsToARun) {
  std::set<std::string> names = {"runs.txt"};
  for (const records::Run& r : runs()) {
    names.insert(r.name + ".log");
    names.insert(r.name + ".reading");
  }
  for (const auto& f : std::filesystem::recursive_directory_iterator(kRecords)) {
    const std::string rel = std::filesystem::relative(f.path(), kRecords).generic_string();
    if (f.is_directory() && !f.is_symlink()) {
      EXPECT_FALSE(std::filesystem::is_empty(f.path())) << "an empty folder in records/: " << rel;
      continue;
    }
    const bool record = f.path().extension() == ".log" || f.path().extension() == ".reading";
    EXPECT_TRUE(names.contains(rel)) << (record ? "a record with no run in runs.txt: "
                                                                         : "a file in records/ that is no record: ")
                                     << rel;
  }
}

}  // namespace
