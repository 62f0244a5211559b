// The window's canvas under whole programs: the recorded runs and random key walks, drawn
// at several scales with a resize in the middle, and long walks of the same keys over every
// kind of wait (drills answered wrongly, Enter held, key waits, menus given wrong numbers,
// the moving points).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/canvas.h"
#include "platform/testing/canvas_pixels.h"
#include "platform/headless/headless.h"
#include "tools/testing/program_cases.h"
#include "tools/programs/programs.h"
#include "tools/replay/replay.h"
#include "tools/records/run_list.h"
#include "tools/testing/test_program_run.h"

namespace {

using platform::testing::all_pixels;
using platform::testing::differences;

using Size = std::pair<int, int>;

// A run of a program whose drawing also goes to a window's canvas, resized to `then` when
// `resize_at` calls have been drawn. The headless log is not kept.
class CanvasRun : public platform::Headless {
 public:
  CanvasRun(std::string keys, int seed, Size size, std::size_t resize_at = 0, Size then = {})
      : Headless(std::move(keys), replay::clock_for_seed(seed)),
        canvas(size.first, size.second),
        resize_at_(resize_at),
        then_(then) {}

  void draw(const platform::DrawCall& call) override {
    Headless::draw(call);
    if (log().size() > 4096) clear_log();
    if (++drawn_ == resize_at_) canvas.resize(then_.first, then_.second);
    canvas.draw(call);
    if (on_call) on_call();
  }
  std::string poll_key() override {
    std::string k = Headless::poll_key();
    keys_read += !k.empty();
    return k;
  }

  std::size_t keys_read = 0;

  platform::Canvas canvas;
  std::function<void()> on_call;

 private:
  std::size_t drawn_ = 0, resize_at_;
  Size then_;
};

// Sizes at scales from the smallest the window allows up, fractional ones among them.
const Size kSizes[] = {{683, 360}, {1000, 700}, {1366, 720}, {1921, 1003}, {911, 480}};

// A run played into a canvas at one size, resized half way to another, shows what a canvas
// of that size fed the same calls shows, and what painting the calls it kept anew shows.
void expect_one_page(const std::string& what, const std::string& program_name, const std::string& keys, int seed,
                     std::size_t n) {
  SCOPED_TRACE(what);
  const programs::Program program = programs::find(program_name);
  ASSERT_TRUE(program);
  const Size from = kSizes[n % 5], to = kSizes[(n + 2) % 5];
  CanvasRun counted(keys, seed, to);
  replay::run(program, counted);
  std::size_t calls = 0;
  CanvasRun count(keys, seed, {1, 1});
  count.on_call = [&] { ++calls; };
  replay::run(program, count);
  CanvasRun resized(keys, seed, from, calls / 2 + 1, to);
  replay::run(program, resized);
  EXPECT_EQ(differences(resized.canvas, counted.canvas), "") << "resized half way, against a fresh canvas";
  EXPECT_EQ(resized.canvas.kept_calls(), counted.canvas.kept_calls());
  const std::vector<std::uint32_t> shown = all_pixels(counted.canvas);
  counted.canvas.resize(to.first, to.second);
  EXPECT_TRUE(all_pixels(counted.canvas) == shown) << "painted anew from the calls kept";
}

TEST(CanvasWalk, EveryRecordedRunShowsWhatAFreshCanvasShowsAfterAResize) {
  const records::RunList list = records::read_run_list(RECORDS_DIR "/runs.txt");
  ASSERT_TRUE(list.ok());
  std::size_t n = 0;
  for (const records::Run& run : list.runs)
    expect_one_page(run.name, run.program, platform::decode_keys(run.keys).keys, run.seed, n++);
}

TEST(CanvasWalk, RandomWalksShowWhatAFreshCanvasShowsAfterAResize) {
  std::size_t n = 0;
  for (const auto& c : tools::testing::program_cases())
    for (const tools::testing::Walk& walk : c.walks)
      for (unsigned seed = 0; seed < 6; ++seed)
        expect_one_page(std::string(c.name) + "/" + walk.name + " seed " + std::to_string(seed), c.name,
                        walk.keys(seed), static_cast<int>(seed), n++);
}

// A wait given the same keys again and again keeps no more calls the longer it goes on: the
// most kept over the walk's last stretch is no more than over its first, give or take what
// one page may draw differently from another (a drill's random problems).
struct LongWalk {
  const char* what;
  const char* program;
  int seed;
  std::string into;  // the keys that lead to the wait
  std::string again;  // the keys given again and again
};

const LongWalk kLongWalks[] = {
    {"pelimar: wrong numbers at the main menu", "pelimar", 0, "", "9\r"},
    {"pelimar: wrong numbers at a sub-menu", "pelimar", 0, "2\r", "9\r"},
    {"pelimar: unit 2's first drill answered wrongly", "pelimar", 58, "2\r1\r", "k9\r"},
    {"pelimar: Enter held at unit 2's first drill", "pelimar", 58, "2\r1\r", "\r"},
    {"pelimar: any key held at unit 1's first page", "pelimar", 0, "1\r1\r", "k"},
    {"pelimar: unit 3's first drill answered wrongly", "pelimar", 7, "3\r1\r", "k9\r"},
    {"pelimar: unit 5's third drill answered wrongly", "pelimar", 7, "5\r3\r", "k9\r"},
    {"halvoric: unit 1's first drill answered wrongly", "halvoric", 58, "1\r1\r", "k9\r"},
    {"halvoric: unit 2's third drill, keys and wrong answers", "halvoric", 7, "2\r3\r", "kkkkk9\r"},
    {"halvoric: Enter held at unit 1's fourth drill", "halvoric", 7, "1\r4\r", "\r"},
    {"halvoric: wrong numbers at a sub-menu", "halvoric", 0, "1\r", "11\r"},
    {"dunsetra: the moving points stepped", "dunsetra", 0, "4\r1\r", "k"},
    {"dunsetra: the moving points stepped and stopped", "dunsetra", 0, "4\r1\r", "kkkkkkk1"},
    {"dunsetra: wrong numbers at a sub-menu", "dunsetra", 0, "4\r", "5\r"},
};

TEST(CanvasWalk, AWaitGivenTheSameKeysKeepsNoMoreCallsTheLongerItGoesOn) {
  constexpr int kFirst = 40, kTimes = 50;
  for (const LongWalk& walk : kLongWalks) {
    SCOPED_TRACE(walk.what);
    const programs::Program program = programs::find(walk.program);
    ASSERT_TRUE(program);
    std::string keys = walk.into;
    for (int i = 0; i < kFirst * kTimes; ++i) keys += walk.again;
    const std::size_t first_end = walk.into.size() + kFirst * walk.again.size();
    CanvasRun run(keys, walk.seed, {683, 360});
    std::size_t most_first = 0, most_last = 0;
    run.on_call = [&] {
      const std::size_t used = run.keys_read;
      const std::size_t kept = run.canvas.kept_calls();
      if (used <= first_end) most_first = std::max(most_first, kept);
      if (used >= keys.size() - first_end + walk.into.size()) most_last = std::max(most_last, kept);
    };
    replay::run(program, run);
    EXPECT_GT(most_first, 0u);
    EXPECT_LE(most_last, most_first + 16) << "most kept over the first " << kFirst << " and the last " << kFirst;
  }
}

}  // namespace
