// The two writers: write_output as the shell's `>` (through links, into the file itself, to
// the caller's own streams, refused where the caller may not write) and write_file replacing
// a file whole; and a failed write of either leaving no half file behind. Each write runs in a
// child process, where it may run as another user than root, under a file size limit, or with
// a stream of its own as stdout.
#include "platform/core/stream_writes.h"
#include "platform/files/ending_signals.h"
#include "platform/files/signal_take_back.h"
#include "platform/files/output_file.h"
#include "platform/files/replace_file.h"
#include "platform/files/same_file.h"
#include "platform/files/where_names_lead.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/case_folding_disk.h"
#include "platform/testing/child_process.h"
#include "platform/testing/hang_guard.h"
#include "platform/testing/reached_the_stream.h"
#include "platform/testing/small_disk.h"
#include "platform/testing/stopped_write.h"
#include "platform/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using Writer = std::string (*)(const std::string&, std::string_view);
using platform::testing::contents;
using platform::testing::kOrdinaryUser;
using platform::testing::reached_the_stream;

// A fresh folder that any user may write in, removed at the end.
struct Folder : platform::testing::TempFolder {
  Folder() : TempFolder("files", Writers::everyone) {}
};

void make(const fs::path& path, const std::string& text, fs::perms mode = fs::perms(0644)) {
  fs::create_directories(path.parent_path());
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr) << path;
  std::fputs(text.c_str(), f);
  std::fclose(f);
  fs::permissions(path, mode);
}

// Everything under a folder: each name's kind, inode, owner, mode and content or link target.
std::map<std::string, std::string> listing(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    struct stat st {};
    lstat(e.path().c_str(), &st);
    std::string what = "ino=" + std::to_string(st.st_ino) + " uid=" + std::to_string(st.st_uid) +
                       " mode=" + std::to_string(st.st_mode);
    if (e.is_symlink()) what += " link=" + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file()) what += " text=" + contents(e.path());
    out[e.path().lexically_relative(dir).string()] = what;
  }
  return out;
}

// How the write is done in the child.
struct Child {
  bool as_user = false;            // as another user than root (run as root, the test's user)
  rlim_t size_limit = RLIM_INFINITY;
  int stream_fd = -1;              // this descriptor made a stream onto `stream` first
  fs::path stream;
  int stream_flags = 0;
};

Child as_other_user(bool other) {
  Child how;
  how.as_user = other;
  return how;
}

// The child's descriptor `fd` a stream onto `file` opened with `flags`, as a shell's
// redirection makes it.
Child with_stream(int fd, const fs::path& file, int flags) {
  Child how;
  how.stream_fd = fd;
  how.stream = file;
  how.stream_flags = flags;
  return how;
}

// Runs `write` in a child process set up as `how`; what it returned, or how the child ended.
std::string in_child(const Child& how, const std::function<std::string()>& write) {
  const platform::testing::ChildRun r = platform::testing::finish_child(platform::testing::start_in_child([&] {
    const int result_fd = dup(1);  // kept apart from the stream the child's stdout may become
    std::string result;
    signal(SIGXFSZ, SIG_DFL);  // as a program starts: the writer must see to it itself
    if (how.stream_fd >= 0) {
      const int fd = open(how.stream.c_str(), how.stream_flags);
      if (fd < 0 || dup2(fd, how.stream_fd) < 0) result = "(stream not opened)";
      if (fd != how.stream_fd) close(fd);
    }
    if (how.as_user && !platform::testing::become_ordinary_user()) result = "(user not changed)";
    const rlimit limit{how.size_limit, how.size_limit};
    if (how.size_limit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limit) != 0) result = "(no size limit)";
    platform::keep_started_descriptors();  // as a tool does first, once its streams are set up
    if (result.empty()) result = write();
    return result_fd >= 0 && platform::write_all(result_fd, result) ? 0 : 1;
  }));
  if (r.hung) return "(hung)";
  if (r.signal != 0) return "(ended by signal " + std::to_string(r.signal) + ")";
  if (r.code != 0) return "(result not passed on)";
  return r.out;
}

std::string write_in_child(Writer writer, const std::string& name, const std::string& bytes, const Child& how = {}) {
  return in_child(how, [&] { return writer(name, bytes); });
}

const std::string kBytes = "the new content\nof two lines\n";

const std::string kLongName(250, 'n');

// The cases both writers write alike: the file a name leads to gets the bytes, every link
// stays the link it was, and nothing else appears.
struct Written {
  const char* what;
  std::function<void(const fs::path&)> setup;
  std::string name;     // what the writer is given, in the folder
  std::string written;  // the file that then holds the bytes
  bool as_user = false;
};

std::vector<Written> written_alike() {
  return {
      {"a new file", [](const fs::path&) {}, "new.log", "new.log"},
      {"a longer file", [](const fs::path& d) { make(d / "old.log", kBytes + kBytes + "more\n"); }, "old.log", "old.log"},
      {"a link to a file",
       [](const fs::path& d) {
         make(d / "t.log", "old\n");
         fs::create_symlink("t.log", d / "l");
       },
       "l", "t.log"},
      {"a dangling link", [](const fs::path& d) { fs::create_symlink("made.log", d / "l"); }, "l", "made.log"},
      {"links each relative to its own folder",
       [](const fs::path& d) {
         fs::create_directories(d / "a" / "b");
         fs::create_symlink("a/l2", d / "l1");
         fs::create_symlink("b/../../t.log", d / "a" / "l2");
       },
       "l1", "t.log"},
      {"a name of 250 bytes", [](const fs::path&) {}, kLongName, kLongName},
  };
}

void expect_written(Writer writer, const Written& c, const std::string& extra = "") {
  SCOPED_TRACE(std::string(c.what) + extra);
  const Folder folder;
  const fs::path& d = folder.path();
  c.setup(d);
  std::map<std::string, std::string> before = listing(d);
  EXPECT_EQ(write_in_child(writer, (d / c.name).string(), kBytes, as_other_user(c.as_user)), "");
  EXPECT_EQ(contents(d / c.written), kBytes);
  std::map<std::string, std::string> after = listing(d);
  after.erase(c.written);
  before.erase(c.written);
  EXPECT_EQ(after, before) << "what else is in the folder changed";
}

TEST(WriteOutput, WritesTheFileTheNameLeadsTo) {
  for (const Written& c : written_alike()) expect_written(platform::write_output, c);
}

TEST(WriteFile, ReplacesTheFileTheNameLeadsTo) {
  for (const Written& c : written_alike()) expect_written(platform::write_file, c);
}

// A record whose temporary file takes the last descriptor the process may open, so that none
// is left to keep it open past its close for a take-back: it is still renamed into place whole.
TEST(WriteFile, ReplacesTheFileWithNoDescriptorLeftToKeep) {
  const Folder folder;
  const fs::path f = folder.path() / "r.log";
  make(f, "old\n");
  const std::string why = in_child({}, [&]() -> std::string {
    const int lowest = dup(0);  // the lowest descriptor free: the temporary file's
    if (lowest < 0 || close(lowest) != 0) return "(no descriptor)";
    const rlimit limit{static_cast<rlim_t>(lowest) + 1, static_cast<rlim_t>(lowest) + 1};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return "(no descriptor limit)";
    return platform::write_file(f.string(), kBytes);
  });
  EXPECT_EQ(why, "");
  EXPECT_EQ(contents(f), kBytes);
  EXPECT_EQ(listing(folder.path()).size(), 1U);  // no temporary file left
}

// The file itself is written: its inode, owner, mode and other names stay, and a folder the
// caller may not write in is no obstacle.
TEST(WriteOutput, KeepsTheFileItself) {
  const bool root = geteuid() == 0;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> setup;
    std::string file = "f";  // the file written, in the folder
    bool as_user = false;
  } cases[] = {
      {"a mode of its own", [](const fs::path& d) { make(d / "f", "old\n", fs::perms(0604)); }},
      {"another user's file",
       [root](const fs::path& d) {
         make(d / "f", "old\n", fs::perms(0666));
         if (root) {
           ASSERT_EQ(chown((d / "f").c_str(), kOrdinaryUser, kOrdinaryUser), 0);
         }
       }},
      {"a second name", [](const fs::path& d) {
         make(d / "f", "old\n");
         fs::create_hard_link(d / "f", d / "second");
       }},
      {"a writable file in a read-only folder",
       [](const fs::path& d) {
         make(d / "ro" / "f", "old\n", fs::perms(0666));
         fs::permissions(d / "ro", fs::perms(0555));
       },
       "ro/f", true},
  };
  if (!root) std::puts("not root: another user's file is the test's own (no chown)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Folder folder;
    const fs::path& d = folder.path();
    c.setup(d);
    const fs::path f = d / c.file;
    struct stat before {};
    ASSERT_EQ(stat(f.c_str(), &before), 0);
    EXPECT_EQ(write_in_child(platform::write_output, f.string(), kBytes, as_other_user(c.as_user)), "");
    struct stat after {};
    ASSERT_EQ(stat(f.c_str(), &after), 0);
    EXPECT_EQ(contents(f), kBytes);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    if (fs::exists(d / "second")) {
      EXPECT_EQ(contents(d / "second"), kBytes);
    }
  }
}

// What the shell refuses to open is refused with the system's reason, and nothing changes.
TEST(WriteOutput, RefusesWhatTheShellRefuses) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> setup;
    std::string name;
    std::string why;
    bool as_user = false;
  } cases[] = {
      {"a read-only file", [](const fs::path& d) { make(d / "f", "old\n", fs::perms(0444)); }, "f",
       "Permission denied", true},
      {"a file in a read-only folder", [](const fs::path& d) {
         fs::create_directory(d / "ro");
         fs::permissions(d / "ro", fs::perms(0555));
       },
       "ro/f", "Permission denied", true},
      {"a folder", [](const fs::path& d) { fs::create_directory(d / "sub"); }, "sub", "Is a directory"},
      {"a file in a missing folder", [](const fs::path&) {}, "none/f", "No such file or directory"},
      {"a dangling link into a missing folder", [](const fs::path& d) { fs::create_symlink("none/f", d / "l"); }, "l",
       "No such file or directory"},
      {"links in a loop",
       [](const fs::path& d) {
         fs::create_symlink("b", d / "a");
         fs::create_symlink("a", d / "b");
       },
       "a", "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Folder folder;
    const fs::path& d = folder.path();
    c.setup(d);
    const auto before = listing(d);
    EXPECT_EQ(write_in_child(platform::write_output, (d / c.name).string(), kBytes, as_other_user(c.as_user)), c.why);
    EXPECT_EQ(listing(d), before);
  }
}

// A name that leads to a descriptor the program started with writes to that stream as it was
// set up: at its end when opened to append, at its position otherwise, sharing that position
// with what the program writes there next.
TEST(WriteOutput, WritesToTheProgramsOwnStreamItself) {
  struct Case {
    std::string name;  // "l" is a link in the folder to /proc/self/fd/1
    int fd;
    int flags;
    std::string expected;
  };
  std::vector<Case> cases;
  for (const auto& [name, fd] : std::vector<std::pair<std::string, int>>{
           {"/dev/stdout", 1}, {"/dev/fd/1", 1}, {"/proc/self/fd/1", 1}, {"/dev/stderr", 2}, {"l", 1}}) {
    cases.push_back({name, fd, O_WRONLY | O_APPEND, "EARLIER\n" + kBytes + "LATER\n"});
    cases.push_back({name, fd, O_WRONLY | O_TRUNC, kBytes + "LATER\n"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + ((c.flags & O_APPEND) ? " (appending)" : " (from the start)"));
    const Folder folder;
    const fs::path& d = folder.path();
    make(d / "stream.log", "EARLIER\n");
    fs::create_symlink("/proc/self/fd/1", d / "l");
    const std::string name = c.name == "l" ? (d / "l").string() : c.name;
    const Child how = with_stream(c.fd, d / "stream.log", c.flags);
    EXPECT_EQ(in_child(how,
                       [&] {
                         const std::string why = platform::write_output(name, kBytes);
                         return why.empty() && !platform::write_all(c.fd, "LATER\n") ? "(LATER not written)" : why;
                       }),
              "");
    EXPECT_EQ(contents(d / "stream.log"), c.expected);
    EXPECT_TRUE(fs::is_symlink(d / "l"));
  }
}

// A descriptor the program opened itself is not one the caller set up: to a name that leads
// there it is closed (with stdout closed, /dev/stdout is not whatever file then got fd 1).
TEST(WriteOutput, ADescriptorOpenedSinceTheStartIsClosedToNames) {
  const Folder folder;
  const fs::path f = folder.path() / "own.log";
  make(f, "");
  const std::string why = in_child({}, [&] {
    const int fd = fcntl(open(f.c_str(), O_WRONLY), F_DUPFD, 900);  // far from any the test started with
    return platform::write_output("/dev/fd/" + std::to_string(fd), kBytes);
  });
  EXPECT_EQ(why, "Bad file descriptor");
  EXPECT_EQ(contents(f), "");
}

// Two names in a folder, some of them there first, and whether name_one_file takes them as one
// file: "one" or "two".
struct NamePair {
  const char* what;
  std::vector<std::string> there;  // made first: a folder where it ends in '/', else a file; a
                                   // folder "ro/" is then made one only its owner may write
  std::string a, b;
  const char* held;
  bool as_user = false;
};

// Runs each pair in a fresh folder (`fresh` gives it), as a tool does in a child, and checks
// that the folder is as it was after: nothing left of asking it.
void expect_held(const std::vector<NamePair>& pairs, const std::function<fs::path()>& fresh) {
  for (const NamePair& c : pairs) {
    SCOPED_TRACE(c.what);
    const fs::path d = fresh();
    for (const std::string& name : c.there) {
      if (name.ends_with('/')) fs::create_directories(d / name);
      else make(d / name, "kept\n", fs::perms(0666));
    }
    if (fs::exists(d / "ro")) fs::permissions(d / "ro", fs::perms(0755));
    std::vector<std::string> before;
    for (const auto& e : fs::recursive_directory_iterator(d)) before.push_back(e.path().lexically_relative(d).string());
    std::sort(before.begin(), before.end());
    EXPECT_EQ(in_child(as_other_user(c.as_user), [&] {
                return std::string(platform::name_one_file((d / c.a).string(), (d / c.b).string()) ? "one" : "two");
              }),
              c.held);
    std::vector<std::string> after;
    for (const auto& e : fs::recursive_directory_iterator(d)) after.push_back(e.path().lexically_relative(d).string());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before) << "the folder changed";
  }
}

// A name the folder asked with cannot be made with eight more bytes (or UTF-16 units), where a
// name takes at most 255: `first` and 249 more letters.
std::string too_long_to_ask_with(const std::string& first) { return first + std::string(249, 'n'); }

// Which names are one file is the folder's own rule, not the tools': on an ordinary folder,
// names that differ by case are two files, as the folder holds them; where the folder cannot
// be asked (a folder the caller may not write, names too long to ask with), a name there and
// one not there are two, two names there each listed as spelled are two, and two names not
// there count as one unless one of them cannot be made at all. Names too long to ask with are
// two unless they are one name in another case, whatever their length.
TEST(Files, NamesAreOneFileByTheRuleOfAnOrdinaryFolder) {
  const std::string X = too_long_to_ask_with("X"), x = too_long_to_ask_with("x");
  const std::vector<NamePair> pairs = {
      {"one name", {}, "n", "n", "one"},
      {"one name by two spellings of its folder", {"a/"}, "a/n", "./a/../a/n", "one"},
      {"two names", {"m"}, "n", "m", "two"},
      {"names in other case, neither there", {}, "X", "x", "two"},
      {"names in other case, one there", {"X"}, "X", "x", "two"},
      {"names in other case, both there", {"X", "x"}, "x", "X", "two"},
      {"folders in other case", {"a/", "A/"}, "a/n", "A/n", "two"},
      {"a folder the caller may not write, neither there", {"ro/"}, "ro/X", "ro/x", "two", true},
      {"a folder the caller may not write, both there", {"ro/X", "ro/x"}, "ro/X", "ro/x", "two", true},
      {"names too long to ask with, neither there", {}, X, x, "one"},
      {"names too long to ask with, one there", {X}, X, x, "two"},
      {"names too long to ask with, both there", {X, x}, X, x, "two"},
      {"a name too long to ask with and a short one", {}, X, "x", "two"},
      {"two names too long to ask with, neither there", {}, X, too_long_to_ask_with("Y"), "two"},
      {"names too long to ask with in folders in other case", {"a/", "A/"}, "a/" + X, "A/" + x, "one"},
      {"names too long to ask with in two folders", {"a/", "b/"}, "a/" + X, "b/" + x, "two"},
  };
  std::optional<Folder> folder;
  expect_held(pairs, [&] {
    folder.reset();
    folder.emplace();
    return folder->path();
  });
}

// On a folder that folds case (exFAT, served through FUSE, which gives each name of one file
// or folder an inode number of its own), names in other Unicode case are one file, whether
// either is there or not; names it does not fold (é composed and é as e with a combining
// accent, which exFAT does not normalise) are two. Where the names are too long to ask with,
// two names there, one of them not spelled as the folder lists it, count as one.
TEST(Files, NamesAreOneFileByTheRuleOfAFolderThatFoldsCase) {
  const platform::testing::CaseFoldingDisk disk;
  if (!disk.refused().empty()) GTEST_SKIP() << disk.refused();
  const std::vector<NamePair> pairs = {
      {"ASCII case", {}, "OUT.LOG", "out.log", "one"},
      {"É and é, neither there", {}, "É.log", "é.log", "one"},
      {"É and é, é there", {"é.log"}, "É.log", "é.log", "one"},
      {"folders Ä and ä", {"Ä/"}, "Ä/n", "ä/n", "one"},
      {"folders Ä and ä, the file there", {"Ä/n"}, "ä/n", "Ä/n", "one"},
      {"é composed and decomposed", {}, "\xC3\xA9", "e\xCC\x81", "two"},
      {"two names", {"a"}, "a", "b", "two"},
      {"names too long to ask with, neither there", {}, too_long_to_ask_with("É"), too_long_to_ask_with("é"), "one"},
      {"names too long to ask with, there", {too_long_to_ask_with("é")}, too_long_to_ask_with("É"),
       too_long_to_ask_with("é"), "one"},
      {"names too long to ask with, there in folders in other case", {"D/" + too_long_to_ask_with("n")},
       "D/" + too_long_to_ask_with("n"), "d/" + too_long_to_ask_with("n"), "one"},
      {"names too long to ask with, two files", {too_long_to_ask_with("a"), too_long_to_ask_with("b")},
       too_long_to_ask_with("a"), too_long_to_ask_with("b"), "two"},
      {"names too long to ask with, two names, neither there", {}, too_long_to_ask_with("É"),
       too_long_to_ask_with("e"), "two"},
  };
  expect_held(pairs, [&] {
    const fs::path d = disk.path() / "d";
    fs::remove_all(d);
    fs::create_directory(d);
    return d;
  });
}

// A write that fails part way (past the file size limit, the device full) is the system's
// reason, not the end of the program, and leaves no half file: write_output removes a file it
// made and empties one it opened; write_file leaves what was there. A stream the program was
// handed keeps what reached it, and the reason says how much.
TEST(Files, AFailedWriteLeavesNoHalfFile) {
  const std::string big(64 * 1024, 'x');
  struct Case {
    const char* what;
    Writer writer;
    const char* name;
    std::optional<std::string> old;    // the file there before, if any
    std::optional<std::string> after;  // what is there after, if anything
    std::string why;
    bool to_stdout = false;            // the name is /dev/stdout, appending to the file
    bool as_user = false;              // written by another user than the file's owner
  } cases[] = {
      {"a new file", platform::write_output, "f", std::nullopt, std::nullopt, "File too large"},
      // no lease can be had on a file of another user's: nothing shows that the bytes are its own
      {"another user's file", platform::write_output, "f", "old\n", std::string(1024, 'x'),
       "File too large (left as it is: another user owns it, so no lease could be had on it)", false, true},
      {"a file", platform::write_output, "f", "old\n", "", "File too large"},
      // a stream it was handed: never cut back, its line counting what reached it
      {"an appended stream", platform::write_output, "/dev/stdout", "EARLIER\n", "EARLIER\n" + std::string(1016, 'x'),
       "File too large (1,016 bytes of it reached the stream and stay there)", true},
      {"a new record", platform::write_file, "f", std::nullopt, std::nullopt, "File too large"},
      {"a record", platform::write_file, "f", "old\n", "old\n", "File too large"},
      {"a full device", platform::write_output, "/dev/full", std::nullopt, std::nullopt, "No space left on device"},
      {"a full device as a record", platform::write_file, "/dev/full", std::nullopt, std::nullopt,
       "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.as_user && geteuid() != 0) {
      std::printf("%s: skipped, not root: no other user to write as\n", c.what);
      continue;
    }
    const Folder folder;
    const fs::path f = folder.path() / "f";
    if (c.old) make(f, *c.old, c.as_user ? fs::perms(0666) : fs::perms(0644));
    struct stat before {};
    stat(f.c_str(), &before);
    Child how = c.to_stdout ? with_stream(1, f, O_WRONLY | O_APPEND) : Child();
    how.as_user = c.as_user;
    how.size_limit = 1024;
    const std::string name = c.name[0] == '/' ? c.name : f.string();
    EXPECT_EQ(write_in_child(c.writer, name, big, how), c.why);
    if (c.after) {
      EXPECT_EQ(contents(f), *c.after);
      struct stat after {};
      stat(f.c_str(), &after);
      if (c.writer == platform::write_output) {
        EXPECT_EQ(after.st_ino, before.st_ino);
      }
    }
    EXPECT_EQ(folder.names(), c.after ? std::vector<std::string>{"f"} : std::vector<std::string>{});
  }
}

// A stream is counted as one, whatever descriptor or name reaches it: a log written to
// /dev/fd/3 or /proc/self/fd/3 where descriptor 3 is a copy of the standard output (`3>&1`) or
// another open of its file (`3>>out`), then a report printed to the standard output, both
// failing past the size limit: each line counts all the run's bytes that reached the file,
// what was printed before the log included, and once one failed, nothing more is written there.
// Onto another file, descriptor 3 is a stream of its own, counted apart.
TEST(WriteOutput, AStreamIsCountedAsOneWhateverReachesIt) {
  constexpr rlim_t kLimit = 1024;
  const std::string before = "EARLIER\n", printed(100, 'p'), report(2000, 'r');
  const struct {
    const char* what;
    const char* name;
    bool copy;        // descriptor 3 a copy of the standard output, else an open of `other` or the file
    bool other;       // descriptor 3 onto another file
    std::string why;  // the log's reason and the report's
  } cases[] = {
      {"a copy of the standard output, by /dev/fd", "/dev/fd/3", true, false,
       "File too large" + reached_the_stream(kLimit - 8) + " | File too large" + reached_the_stream(kLimit - 8)},
      {"another open of its file, by /proc/self/fd", "/proc/self/fd/3", false, false,
       "File too large" + reached_the_stream(kLimit - 8) + " | File too large" + reached_the_stream(kLimit - 8)},
      {"the standard output by its name", "/dev/stdout", true, false,
       "File too large" + reached_the_stream(kLimit - 8) + " | File too large" + reached_the_stream(kLimit - 8)},
      {"another file", "/dev/fd/3", false, true,
       "File too large" + reached_the_stream(kLimit) + " | File too large" + reached_the_stream(kLimit - 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Folder folder;
    const fs::path out = folder.path() / "out", other = folder.path() / "other";
    make(out, before);
    const platform::testing::ChildRun r = platform::testing::finish_child(platform::testing::start_in_child([&] {
      const int result_fd = fcntl(1, F_DUPFD, 10);  // clear of descriptor 3
      const int fd = open(out.c_str(), O_WRONLY | O_APPEND);
      const int three = c.copy ? dup(fd) : open((c.other ? other : out).c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
      const rlimit limit{kLimit, kLimit};
      if (fd < 0 || three < 0 || dup2(fd, 1) != 1 || dup2(three, 3) != 3 || setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 125;
      platform::keep_started_descriptors();
      std::FILE* stdout_counted = platform::counted_standard_output();
      std::fputs(printed.c_str(), stdout_counted);
      if (std::fflush(stdout_counted) != 0) return 126;
      std::string result = platform::write_output(c.name, std::string(64 * 1024, 'x')) + " | ";
      std::fputs(report.c_str(), stdout_counted);
      result += platform::write_failure(stdout_counted);
      return platform::write_all(result_fd, result) ? 0 : 1;
    }));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.out, c.why);
    // The log's bytes up to the limit; nothing of the report once a write there failed.
    const std::string rest(kLimit - before.size() - printed.size(), c.other ? 'r' : 'x');
    EXPECT_EQ(contents(out), before + printed + rest);
    if (c.other) {
      EXPECT_EQ(contents(other), std::string(kLimit, 'x'));
    }
  }
}

// A disk that fills (a tmpfs, ext4, ext2, ext3 and ext4 images with small inodes, whose times
// are whole seconds, one already full): with no other process, the failed write's bytes are
// taken back as under the size limit, with the system's reason alone, whatever the disk's
// times; a stream keeps what reached it, counted. The disk is full before the write where it says so, each file there before made first.
TEST(Files, AFailedWriteOnADiskThatFillsLeavesNoHalfFile) {
  using platform::testing::SmallDisk;
  const std::string big(12 << 20, 'x');  // more than any of the disks holds
  struct Disk {
    const char* what;
    SmallDisk::Kind kind;
    std::size_t kib;
    bool full;
  } disks[] = {
      {"a tmpfs of 1 MiB", SmallDisk::Kind::tmpfs, 1024, false},
      {"a full tmpfs", SmallDisk::Kind::tmpfs, 256, true},
      {"an ext4 image of 8 MiB", SmallDisk::Kind::ext4, 8192, false},
      // file systems whose times are whole seconds, too coarse to show each write
      {"an ext2 image of 4 MiB", SmallDisk::Kind::ext2, 4096, false},
      {"an ext3 image of 4 MiB", SmallDisk::Kind::ext3, 4096, false},
      {"an ext4 image of 4 MiB with small inodes", SmallDisk::Kind::ext4_small_inodes, 4096, false},
      {"a full ext2 image", SmallDisk::Kind::ext2, 4096, true},
  };
  struct Case {
    const char* what;
    Writer writer;
    const char* name;
    std::optional<std::string> old;    // the file there before, if any
    std::optional<std::string> after;  // what is there after, if anything
    bool to_stdout = false;            // the name is /dev/stdout, appending to the file
  } cases[] = {
      {"a new file", platform::write_output, "f", std::nullopt, std::nullopt},
      {"a file", platform::write_output, "f", "old\n", ""},
      {"an appended stream", platform::write_output, "/dev/stdout", "EARLIER\n", "EARLIER\n", true},
      {"a new record", platform::write_file, "f", std::nullopt, std::nullopt},
      {"a record", platform::write_file, "f", "old\n", "old\n"},
  };
  for (const Disk& disk : disks) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " on " + disk.what);
      const SmallDisk d(disk.kind, disk.kib);
      if (!d.refused().empty()) {
        if (disk.kind == SmallDisk::Kind::tmpfs) GTEST_SKIP() << d.refused();
        std::printf("%s: skipped, %s\n", disk.what, d.refused().c_str());
        break;
      }
      const fs::path f = d.path() / "f";
      if (c.old) make(f, *c.old);
      if (disk.full) {
        ASSERT_EQ(d.fill(), "");
      }
      struct stat before {};
      stat(f.c_str(), &before);
      const Child how = c.to_stdout ? with_stream(1, f, O_WRONLY | O_APPEND) : Child();
      const std::string why = write_in_child(c.writer, c.name[0] == '/' ? c.name : f.string(), big, how);
      if (c.to_stdout) {  // left as it is, every byte that reached it counted
        const std::string now = contents(f);
        EXPECT_TRUE(now.starts_with(*c.after) && now.find_first_not_of('x', c.after->size()) == std::string::npos);
        EXPECT_EQ(why, "No space left on device" + reached_the_stream(now.size() - c.after->size()));
      } else {
        EXPECT_EQ(why, "No space left on device");
      }
      if (c.after && !c.to_stdout) {
        const std::string now = contents(f);  // a half file of MiBs shown by its head and size
        EXPECT_EQ(now.size() <= 64 ? now : now.substr(0, 64) + "... (" + std::to_string(now.size()) + " bytes)",
                  *c.after);
        struct stat after {};
        stat(f.c_str(), &after);
        if (c.writer == platform::write_output) {
          EXPECT_EQ(after.st_ino, before.st_ino);
        }
      }
      EXPECT_EQ(d.names(), c.after ? std::vector<std::string>{"f"} : std::vector<std::string>{});
    }
  }
}

// Two writers of one file: while a write_output is failing (past the size limit), another
// process opens the same file and writes to it. The failed write takes back only what it can
// prove its own: the other writer's bytes are never cut away, even bytes equal to its own
// written over them, and a file made by the failed write is not removed with them in it; its
// reason says the file was left, and why. With no other process it is taken back, on every
// file system, whatever its times: the lease the write holds shows that no other process
// opened the file. The child is held at its second write to the file, the one that fails,
// while the other writer writes, or before it takes its lease, the file opened. A stream the
// child was handed is never cut back, whoever else writes to it: its reason counts the bytes
// that reached it.
TEST(WriteOutput, AFailedWriteNeverCutsAwayAnotherWritersBytes) {
  using platform::testing::SmallDisk;
  const platform::testing::HangGuard guard("a write held while another writer writes");
  constexpr rlim_t kLimit = 64;
  const std::string big(4096, 'x');
  const auto append = [](const fs::path& f) {
    const int fd = open(f.c_str(), O_WRONLY | O_APPEND);
    const bool wrote = fd >= 0 && platform::write_all(fd, "LATER\n");
    return close(fd) == 0 && wrote;
  };
  const auto write_over = [](const std::string& bytes, off_t at) {
    return [bytes, at](const fs::path& f) {
      const int fd = open(f.c_str(), O_WRONLY);
      const bool wrote = fd >= 0 && pwrite(fd, bytes.data(), bytes.size(), at) == static_cast<ssize_t>(bytes.size());
      return close(fd) == 0 && wrote;
    };
  };
  const std::string too_large = "File too large";
  const std::string written = too_large + " (left as it is: another writer has written to it)";
  const std::string opened = too_large + " (left as it is: another process opened it during the write)";
  const std::string open_before = too_large + " (left as it is: another process had it open when the write began)";
  const std::string stream_kept = too_large + reached_the_stream(kLimit - 8);
  enum class HeldAt { failing_write, lease };
  struct Case {
    const char* what;
    std::optional<std::string> old;  // the file there before, if any
    bool to_stdout;                  // the name is /dev/stdout, appending to the file
    std::function<bool(const fs::path&)> other_writer;  // none: no other process writes
    std::optional<std::string> after;                   // none: no file
    const std::string& why;
    bool open_before = false;  // the test holds the file open from before the write to its end
    HeldAt held_at = HeldAt::failing_write;
  } cases[] = {
      {"a file, another writer appending", "old\n", false, append, std::string(kLimit, 'x') + "LATER\n", opened},
      {"a new file, another writer appending", std::nullopt, false, append, std::string(kLimit, 'x') + "LATER\n",
       opened},
      {"a file, another writer writing over it", "old\n", false, write_over("OTHER", 0),
       "OTHER" + std::string(kLimit - 5, 'x'), opened},
      {"a file, another writer writing the same bytes over it", "old\n", false, write_over("xxxxx", 0),
       std::string(kLimit, 'x'), opened},
      {"a new file, another writer writing the same bytes over it", std::nullopt, false,
       write_over(std::string(kLimit, 'x'), 0), std::string(kLimit, 'x'), opened},
      // written between the open that emptied or made the file and the lease: seen as bytes
      {"a file written to before its lease", "old\n", false, write_over("OTHER", 0), std::string(kLimit, 'x'), written,
       false, HeldAt::lease},
      {"a new file written to before its lease", std::nullopt, false, append, std::string(kLimit, 'x'), written, false,
       HeldAt::lease},
      {"a file another process had open", "old\n", false, nullptr, std::string(kLimit, 'x'), open_before, true},
      {"a file, no other writer", "old\n", false, nullptr, "", too_large},
      {"a new file, no other writer", std::nullopt, false, nullptr, std::nullopt, too_large},
      {"an appended stream, another writer appending", "EARLIER\n", true, append,
       "EARLIER\n" + std::string(kLimit - 8, 'x') + "LATER\n", stream_kept},
      {"an appended stream, another writer writing over it", "EARLIER\n", true, write_over("OTHER", 8),
       "EARLIER\nOTHER" + std::string(kLimit - 13, 'x'), stream_kept},
      {"an appended stream another process had open", "EARLIER\n", true, nullptr,
       "EARLIER\n" + std::string(kLimit - 8, 'x'), stream_kept, true},
      {"an appended stream, no other writer", "EARLIER\n", true, nullptr, "EARLIER\n" + std::string(kLimit - 8, 'x'),
       stream_kept},
  };
  // A tmpfs and an ordinary ext4 keep fine times, ext2 whole seconds: the lease alone decides.
  const std::pair<std::optional<SmallDisk::Kind>, const char*> disks[] = {
      {std::nullopt, "a plain folder"},
      {SmallDisk::Kind::tmpfs, "a tmpfs"},
      {SmallDisk::Kind::ext4, "ext4"},
      {SmallDisk::Kind::ext2, "ext2"},
  };
  for (const auto& [kind, disk_name] : disks) {
    std::optional<SmallDisk> disk;
    std::optional<Folder> folder;
    if (kind) {
      disk.emplace(*kind, 4096);
      if (!disk->refused().empty()) GTEST_SKIP() << disk->refused();
    } else {
      folder.emplace();
    }
    const fs::path dir = kind ? disk->path() : folder->path();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " on " + disk_name);
      const fs::path f = dir / "f";
      fs::remove(f);
      if (c.old) make(f, *c.old);
      const int held_open = c.open_before ? open(f.c_str(), O_RDONLY | O_CLOEXEC) : -1;
      const platform::testing::Child child = platform::testing::start_in_child([&] {
        const int result_fd = dup(1);  // kept apart from the stream stdout may become
        if (c.to_stdout) {
          const int fd = open(f.c_str(), O_WRONLY | O_APPEND);
          if (fd < 0 || dup2(fd, 1) < 0) return 125;
          close(fd);
        }
        platform::keep_started_descriptors();  // as a tool does first, once its streams are set up
        const rlimit limit{kLimit, kLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || !platform::testing::let_parent_trace()) return 125;
        const std::string why = platform::write_output(c.to_stdout ? "/dev/stdout" : f.string(), big);
        return platform::write_all(result_fd, why) ? 0 : 1;
      });
      ASSERT_TRUE(platform::testing::take_child(child.pid));
      const auto the_file = [&](const std::string& path) { return path == fs::weakly_canonical(f).string(); };
      const bool held = c.held_at == HeldAt::lease
                            ? platform::testing::stop_at_call(child.pid,
                                                              [&](const __ptrace_syscall_info& call) {
                                                                return call.entry.nr == SYS_fcntl &&
                                                                       call.entry.args[1] == F_SETLEASE &&
                                                                       call.entry.args[2] == F_WRLCK;
                                                              })
                            : platform::testing::stop_at_write(child.pid, the_file, 2);
      const bool wrote = held && (!c.other_writer || platform::testing::write_as_another_process(
                                                         child.pid, f, [&] { return c.other_writer(f); }));
      platform::testing::let_go(child.pid);
      const platform::testing::ChildRun r = platform::testing::finish_child(child);
      if (held_open >= 0) close(held_open);
      ASSERT_TRUE(held) << "not held where the case holds it: " << r.output;
      EXPECT_TRUE(wrote);
      EXPECT_EQ(r.code, 0);
      EXPECT_EQ(r.out, c.why);
      if (c.after) {
        EXPECT_EQ(contents(f), *c.after);
      } else {
        EXPECT_FALSE(fs::exists(f));
      }
    }
  }
}

// An ending signal that comes while write_output writes a file it opened, where the caller had
// a handler of its own for it that returns, so that the process goes on: the file is taken back
// as ever (a file it made removed, one it opened left empty, never written on past the cut to a
// file of NULs), the write goes on no further, and its writer says a signal ended it. The next
// write is taken back by the next signal alike: the take-back stays in place. The child is held
// at the first write of each of its two writes while the signal is sent.
TEST(WriteOutput, AWriteTakenBackByASignalWhoseHandlerReturnsEndsThere) {
  const platform::testing::HangGuard guard("a write held while a signal comes");
  static volatile sig_atomic_t handled = 0;
  const std::string big(4 << 20, 'x');  // four pieces
  for (const std::optional<std::string>& old : {std::optional<std::string>(), std::optional<std::string>("old\n")}) {
    SCOPED_TRACE(old ? "a file there" : "a new file");
    const Folder folder;
    const fs::path f = folder.path() / "f";
    if (old) make(f, *old);
    const platform::testing::Child child = platform::testing::start_in_child([&] {
      const int result_fd = dup(1);
      signal(SIGUSR1, [](int) { handled = handled + 1; });
      platform::keep_started_descriptors();
      platform::take_back_writes_on_signals();
      if (!platform::testing::let_parent_trace()) return 125;
      std::string result = platform::write_output(f.string(), big);
      result += " | " + std::string(fs::exists(f) ? std::to_string(fs::file_size(f)) + " bytes" : "no file") + " | ";
      result += platform::write_output(f.string(), big);  // over the file the first left, if any
      result += " | handled " + std::to_string(handled);
      return platform::write_all(result_fd, result) ? 0 : 1;
    });
    ASSERT_TRUE(platform::testing::take_child(child.pid));
    const auto the_file = [&](const std::string& path) { return path == fs::weakly_canonical(f).string(); };
    bool held = platform::testing::stop_at_write(child.pid, the_file);
    if (held) kill(child.pid, SIGUSR1);
    held = held && platform::testing::stop_at_write(child.pid, the_file);
    if (held) kill(child.pid, SIGUSR1);
    platform::testing::let_go(child.pid);
    const platform::testing::ChildRun r = platform::testing::finish_child(child);
    ASSERT_TRUE(held) << "not held at each write: " << r.output;
    EXPECT_EQ(r.code, 0) << r.output;
    const std::string ended = "a signal (SIGUSR1) ended the write";
    EXPECT_EQ(r.out, ended + " | " + (old ? "0 bytes" : "no file") + " | " + ended + " | handled 2");
    if (old) {
      EXPECT_EQ(contents(f).size(), 0U);
    } else {
      EXPECT_FALSE(fs::exists(f));
    }
  }
}

// A write stopped by Ctrl-Z (SIGTSTP) gives its lease up before the process stops, so that no
// other open of the file waits on it, from the lease's first instant on; the process goes on
// when continued, and a write that then fails leaves the file as it is, saying why: once the
// lease is given up, nothing shows that no other process opened the file meanwhile. The child
// is held while the stop is sent: as it takes its lease (the stop coming as the kernel grants
// it), or at its second write, the one that fails.
TEST(WriteOutput, AWriteStoppedMeanwhileIsLeftAsItIs) {
  const platform::testing::HangGuard guard("a write stopped by Ctrl-Z");
  constexpr rlim_t kLimit = 64;
  const struct {
    const char* what;
    std::function<bool(pid_t, const fs::path&)> hold;
  } moments[] = {
      {"as the lease is taken",
       [](pid_t pid, const fs::path&) {
         return platform::testing::stop_at_call(pid, [](const __ptrace_syscall_info& call) {
           return call.entry.nr == SYS_fcntl && call.entry.args[1] == F_SETLEASE && call.entry.args[2] == F_WRLCK;
         });
       }},
      {"at the write that fails",
       [](pid_t pid, const fs::path& f) {
         return platform::testing::stop_at_write(
             pid, [&](const std::string& path) { return path == fs::weakly_canonical(f).string(); }, 2);
       }},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.what);
    const Folder folder;
    const fs::path f = folder.path() / "f";
    const platform::testing::Child child = platform::testing::start_in_child([&] {
      const int result_fd = dup(1);
      // As a shell with job control starts a program: in a job of its own, which a stop stops.
      signal(SIGTSTP, SIG_DFL);
      const rlimit limit{kLimit, kLimit};
      if (setpgid(0, 0) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0 || !platform::testing::let_parent_trace())
        return 125;
      const std::string why = platform::write_output(f.string(), std::string(4096, 'x'));
      return platform::write_all(result_fd, why) ? 0 : 1;
    });
    ASSERT_TRUE(platform::testing::take_child(child.pid));
    const bool held = m.hold(child.pid, f);
    if (held) kill(child.pid, SIGTSTP);
    platform::testing::let_go(child.pid);
    const auto look = held ? platform::testing::look_while_stopped(child.pid, f) : platform::testing::LookWhileStopped{};
    const platform::testing::ChildRun r = platform::testing::finish_child(child);
    ASSERT_TRUE(held) << "not held at that moment: " << r.output;
    EXPECT_TRUE(look.stopped);
    EXPECT_EQ(look.open_error, 0) << "an open of the file waits for a lease: " << std::strerror(look.open_error);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.out, "File too large (left as it is: the write was stopped meanwhile)");
    EXPECT_EQ(contents(f), std::string(kLimit, 'x'));
  }
}

// A stop the system discards, in a process group no parent of its session can continue (a
// session of its own here), stops nothing: the write, its lease given up for it all the same,
// is left as it is, its line saying so, not that it was stopped. The child, held at its write
// that fails, is sent the stop; a stop that did stop it would hang the test.
TEST(WriteOutput, AStopThatNeverCameIsNotSaidAsOne) {
  const platform::testing::HangGuard guard("a stop the system discards");
  constexpr rlim_t kLimit = 64;
  const Folder folder;
  const fs::path f = folder.path() / "f";
  const platform::testing::Child child = platform::testing::start_in_child([&] {
    const int result_fd = dup(1);
    signal(SIGTSTP, SIG_DFL);
    const rlimit limit{kLimit, kLimit};
    if (setsid() < 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0 || !platform::testing::let_parent_trace()) return 125;
    const std::string why = platform::write_output(f.string(), std::string(4096, 'x'));
    return platform::write_all(result_fd, why) ? 0 : 1;
  });
  ASSERT_TRUE(platform::testing::take_child(child.pid));
  const bool held = platform::testing::stop_at_write(
      child.pid, [&](const std::string& path) { return path == fs::weakly_canonical(f).string(); }, 2);
  if (held) kill(child.pid, SIGTSTP);
  platform::testing::let_go(child.pid);
  const platform::testing::ChildRun r = platform::testing::finish_child(child);
  ASSERT_TRUE(held) << "not held at its write: " << r.output;
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.out, "File too large (left as it is: its lease was given up for a stop that never came)");
  EXPECT_EQ(contents(f), std::string(kLimit, 'x'));
}

// An ending signal handled on another thread than the one writing (a program's other threads,
// SDL's, take a signal the writer holds back while it writes a piece) is sent on to the
// writer, which takes its write back between two of its writes: never under a write that goes
// on past the cut, so that a file it opened is left empty, whatever handler was there before.
// The writer, the child's main thread, is held at its write while the signal is sent to the
// child's other thread, which says when its handler has returned.
TEST(WriteOutput, ASignalOnAnotherThreadTakesTheWriteBackOnTheWritersOwn) {
  const Folder folder;
  const fs::path f = folder.path() / "f";
  make(f, "old\n");
  int handled[2];
  ASSERT_EQ(pipe(handled), 0);
  const platform::testing::Child child = platform::testing::start_in_child([&] {
    const int result_fd = dup(1);
    signal(SIGUSR1, [](int) {});  // a handler of the caller's that returns
    platform::keep_started_descriptors();
    platform::take_back_writes_on_signals();
    platform::testing::start_thread_taking(SIGUSR1, handled[1]);  // the other thread
    if (!platform::testing::let_parent_trace()) return 125;
    const std::string why = platform::write_output(f.string(), std::string(4 << 20, 'x'));
    return platform::write_all(result_fd, why + " | " + std::to_string(fs::file_size(f)) + " bytes") ? 0 : 1;
  });
  // Only now, the child forked while this process has no other thread: a lock another thread
  // held as it forked (a sanitizer's, as the guard's thread starts) would stay held in the
  // child, and the child's own thread would wait on it for ever.
  const platform::testing::HangGuard guard("a write held while another thread takes a signal");
  close(handled[1]);
  ASSERT_TRUE(platform::testing::take_child(child.pid));
  const bool held = platform::testing::stop_at_write(
      child.pid, [&](const std::string& path) { return path == fs::weakly_canonical(f).string(); });
  pid_t other = 0;
  char h = 0;
  const bool sent = held && read(handled[0], &other, sizeof other) == sizeof other &&
                    syscall(SYS_tgkill, child.pid, other, SIGUSR1) == 0 && read(handled[0], &h, 1) == 1;
  platform::testing::let_go(child.pid);
  const platform::testing::ChildRun r = platform::testing::finish_child(child);
  close(handled[0]);
  ASSERT_TRUE(held) << "no write to the file: " << r.output;
  ASSERT_TRUE(sent) << "no signal handled on the other thread";
  EXPECT_EQ(r.out, "a signal (SIGUSR1) ended the write | 0 bytes");
}

}  // namespace
