/*
 * Plays a run into its drawing log, and converts records between lines in memory and text on disk.
 * play() returns early with the reason in state and an empty log when the program or keys are
 * refused. read_record() splits at the newlines that write_lines() puts after each line, so a line
 * containing one would come back as two.
 */
#include "tools/records/page_records.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/core/command_line.h"
#include "platform/files/read_file.h"
#include "platform/files/replace_file.h"
#include "platform/headless/headless.h"
#include "tools/programs/programs.h"
#include "tools/replay/replay.h"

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
  platform::Headless surface(keys.keys, replay::clock_for_seed(run.seed),
                             {.log = true, .picture = false, .reading = true});
  p.state = replay::describe(replay::run(program, surface));
  p.log = surface.take_log();
  p.reading = surface.reading_text();
  return p;
}

Record read_record(const std::string& path) {
  Record r;
  std::string text;
  if (std::string why = platform::read_file(path, text); !why.empty()) {
    // lstat does not follow links, so a dangling link counts as unreadable rather than missing.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
      r.missing = true;
    else
      r.unreadable = std::move(why);
    return r;
  }
  for (std::string_view rest = text; !rest.empty();) {
    // A last line without a newline is still kept, and a final newline adds no empty line.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    r.lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return r;
}

std::string write_lines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text.append(l).push_back('\n');
  return platform::write_file(path, text);
}

}  // namespace records
