/*
 * Each call reads the system clock afresh and keeps no state between calls.
 */
#include "platform/core/local_clock.h"

#include <cstdio>
#include <ctime>

namespace platform {

std::string local_clock() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  // Fills this call's own tm, not the static one localtime shares.
  localtime_r(&t, &tm);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

}  // namespace platform
