/*
 * Replays a run into a final state and a drawing log, stores line lists as text files, and finds
 * where two lists part. A run that cannot start gives its reason as the state, with an empty log.
 */
#include "tools/page_records.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/core/command_line.h"
#include "platform/files/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/log_entry.h"
#include "tools/programs.h"
#include "tools/replay.h"

namespace records {

Played play(const Run& run) {
  Played p;
  const programs::Program program = programs::find(run.program);
  if (!program) {
    p.state = "no program named " + platform::quoted(run.program);
    return p;
  }
  const platform::DecodedKeys keys = platform::decode_keys(run.keys);
  if (!keys.refused.empty()) {
    p.state = "keys: " + keys.refused;
    return p;
  }
  platform::Headless surface(keys.keys, replay::clock_for_seed(run.seed), {.log = true, .picture = false});
  p.state = replay::describe(replay::run(program, surface));
  p.log = surface.take_log();
  return p;
}

Record read_record(const std::string& path) {
  Record r;
  std::string text;
  if (std::string why = platform::read_file(path, text); !why.empty()) {
    struct stat st {};
    // lstat looks at the name itself, so a link whose target is gone counts as unreadable, not
    // missing.
    if (::lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
      r.missing = true;
    else
      r.unreadable = std::move(why);
    return r;
  }
  for (std::string_view rest = text; !rest.empty();) {
    // A last line without '\n' runs to the end of the text; "a\n" and "a" both give one line.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    r.lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return r;
}

std::string write_lines(const std::string& path, const std::vector<std::string>& lines) {
  std::error_code ec;
  // `ec` keeps this from throwing; a folder that could not be made is left for write_file to
  // report.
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
    // When one list is the start of the other, they part at the shorter one's size.
    const bool e = i < expected.size(), a = i < actual.size();
    if (e && a && platform::same_entry(expected[i], actual[i])) {
      // Counts only key entries before the parting: with "key 1" equal and the next entry
      // different, index is 1 and keys is 1.
      keys += expected[i].starts_with("key ");
      continue;
    }
    return Difference{i, keys, e ? expected[i] : "(end of log)", a ? actual[i] : "(end of log)"};
  }
  return std::nullopt;
}

}  // namespace records
