#include "tools/page_records.h"

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/log_query.h"
#include "tools/programs.h"
#include "tools/replay.h"

namespace records {

Played play(const Run& run) {
  Played p;
  const programs::Program program = programs::find(run.program);
  if (!program) {
    p.state = "no program named '" + run.program + "'";
    return p;
  }
  platform::Headless surface(replay::decode_keys(run.keys), replay::clock_for_seed(run.seed));
  p.state = replay::describe(replay::run(program, surface));
  p.log = surface.log();
  return p;
}

std::optional<std::vector<std::string>> read_lines(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string write_lines(const std::string& path, const std::vector<std::string>& lines) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string text;
  for (const std::string& l : lines) text.append(l).push_back('\n');
  return platform::write_file(path, text);
}

std::optional<Difference> first_difference(const std::vector<std::string>& expected,
                                            const std::vector<std::string>& actual) {
  int keys = 0;
  const std::size_t n = std::max(expected.size(), actual.size());
  for (std::size_t i = 0; i < n; ++i) {
    const bool e = i < expected.size(), a = i < actual.size();
    if (e && a && platform::testing::same_entry(expected[i], actual[i])) {
      keys += expected[i].starts_with("key ");
      continue;
    }
    return Difference{i, keys, e ? expected[i] : "(end of log)", a ? actual[i] : "(end of log)"};
  }
  return std::nullopt;
}

}  // namespace records
