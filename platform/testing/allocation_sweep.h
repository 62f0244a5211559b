// Runs a program again and again with one of its allocations made to fail, at every point of
// its run in turn (platform/testing/failing_allocator.cpp, preloaded), and checks each outcome:
// what a run with memory to spare gives, or the one line "NAME: out of memory" and exit 1,
// never a signal.
//
// Which points: by default (the test command) the first, the last and 24 drawn with a fixed
// seed from 1 to the run's count; with LESSONS_ALLOCATION_SWEEP=all in the environment, every one
// (README.md names the command). Each point is tried both ways: that allocation alone fails,
// so that a failure some code passes over shows as output that differs from the right one, the
// rest of the run having memory; and it and every later one fail, as when memory has run out,
// so that the way out itself needs none.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "platform/testing/child_run.h"
#include "platform/testing/sanitizer.h"

namespace platform::testing {

// Why a sweep skips where platform::testing::kAddressSanitizer holds: the sanitizer owns malloc,
// the programs' own is left out (platform/core/out_of_memory.h), and it ends a program itself
// when an allocation fails.
inline constexpr const char* kSanitizerOwnsMalloc =
    "AddressSanitizer owns malloc (the programs' own is left out of this build) and ends a program itself when an "
    "allocation fails: the build without it runs this";

// Empty when `file` holds `expected`, or, where `may_be_missing`, is not there; else what it
// holds.
inline std::string file_wrong(const std::filesystem::path& file, const std::string& expected, bool may_be_missing) {
  if (may_be_missing && !std::filesystem::exists(file)) return {};
  const std::string got = platform::testing::contents(file);
  if (got == expected) return {};
  return file.filename().string() + " holds " + std::to_string(got.size()) + " bytes, not the " +
         std::to_string(expected.size()) + " of the run with memory to spare";
}

// The failing allocator, to preload.
inline EnvChanges failing_allocations(const std::string& fail) {
  return {{"LD_PRELOAD", FAILING_ALLOCATOR}, {"LESSONS_FAIL_ALLOCATION", fail}};
}

// Whether a program's run ended as one that ran out of memory must: exactly `line` on stderr
// and exit 1. Empty when it did; else what it did.
inline std::string ran_out_as_said(const ChildRun& r, const std::string& line) {
  if (r.hung) return "hung";
  if (r.signal != 0) return "ended by signal " + std::to_string(r.signal) + ", stderr \"" + r.err + "\"";
  if (r.code != 1 || r.err != line + "\n")
    return "exit " + std::to_string(r.code) + ", stderr \"" + r.err.substr(0, 300) + "\"";
  return {};
}

// How many allocations `run` (a run of the case with the given environment changes, which
// returns what it did wrong, empty when it ended right) makes with memory to spare.
inline unsigned long count_allocations(const std::function<std::string(const EnvChanges&)>& run) {
  const platform::testing::TempFolder folder("allocations");
  const std::string file = (folder.path() / "count").string();
  EnvChanges env = failing_allocations("0");
  env["LESSONS_COUNT_ALLOCATIONS"] = file;
  const std::string wrong = run(env);
  EXPECT_EQ(wrong, "") << "the run with memory to spare";
  std::ifstream in(file, std::ios::binary);
  unsigned long n = 0;
  in.read(reinterpret_cast<char*>(&n), sizeof n);
  EXPECT_GT(n, 0UL) << "no allocation went through the program's own malloc (platform/core/out_of_memory.h)";
  return n;
}

// The points of a run of `total` allocations to fail at: every one, or a sample.
inline std::vector<unsigned long> points_to_fail(unsigned long total) {
  const char* sweep = std::getenv("LESSONS_ALLOCATION_SWEEP");
  std::vector<unsigned long> points;
  if (sweep && std::string(sweep) == "all") {
    for (unsigned long k = 1; k <= total; ++k) points.push_back(k);
    return points;
  }
  constexpr int kSample = 24;
  std::mt19937 pick(20261213);  // fixed: the same points every run
  std::uniform_int_distribution<unsigned long> any(1, total);
  points = {1, total};
  for (int i = 0; i < kSample; ++i) points.push_back(any(pick));
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

// Fails each point of the case's run both ways, several runs at a time, and adds a failure for
// each outcome `run` finds wrong (at most a few are told).
inline void sweep_allocations(const std::function<std::string(const EnvChanges&)>& run) {
  const unsigned long total = count_allocations(run);
  if (total == 0) return;
  std::vector<std::string> tries;
  for (unsigned long k : points_to_fail(total)) {
    tries.push_back(std::to_string(k));
    tries.push_back(std::to_string(k) + "+");
  }
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::vector<std::string> wrong;
  auto work = [&] {
    for (std::size_t i; (i = next++) < tries.size();) {
      const std::string why = run(failing_allocations(tries[i]));
      if (why.empty()) continue;
      const std::lock_guard lock(mutex);
      wrong.push_back("allocation " + tries[i] + " of " + std::to_string(total) + " failing: " + why);
    }
  };
  std::vector<std::thread> workers(std::max(2U, std::thread::hardware_concurrency()));
  for (std::thread& t : workers) t = std::thread(work);
  for (std::thread& t : workers) t.join();
  std::sort(wrong.begin(), wrong.end());
  EXPECT_EQ(wrong.size(), 0U) << "of " << tries.size() << " runs";
  for (std::size_t i = 0; i < std::min<std::size_t>(wrong.size(), 10); ++i) ADD_FAILURE() << wrong[i];
}

}  // namespace platform::testing
