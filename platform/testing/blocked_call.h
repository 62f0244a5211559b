// For tests that wait until another process (or one of its threads) has nothing left to do:
// the system call it is asleep in, read from /proc, as a waiting loop reads it.
#pragma once

#include <sys/types.h>

#include <array>
#include <fstream>
#include <string>

namespace platform::testing {

// A thread asleep in a system call: the call's number and its first arguments.
struct BlockedCall {
  long call = -1;  // -1: not asleep in one (running, or gone)
  std::array<unsigned long, 4> args{};
};

// The call that thread `tid` of process `pid` is asleep in.
inline BlockedCall blocked_call(pid_t pid, pid_t tid) {
  // "NUMBER ARG1 ARG2 ..." (the arguments in hexadecimal) while it is blocked in a call,
  // "running" otherwise.
  std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/syscall");
  BlockedCall b;
  f >> b.call >> std::hex;
  for (unsigned long& a : b.args) f >> a;
  if (!f) return {};
  return b;
}

}  // namespace platform::testing
