// For tests that wait on something outside their control (a window, an event, a process):
// turns a hang into a failure that names what never came. The bound is generous on purpose;
// nothing fails because a machine is slow.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace platform::testing {

inline constexpr std::chrono::seconds kHangBound{90};

class HangGuard {
 public:
  explicit HangGuard(std::string what, std::chrono::seconds bound = kHangBound)
      : thread_([this, what = std::move(what), bound] {
          std::unique_lock lock(mutex_);
          if (cv_.wait_for(lock, bound, [this] { return done_; })) return;
          std::fprintf(stderr, "hung for %lld s: %s\n", static_cast<long long>(bound.count()), what.c_str());
          std::_Exit(1);
        }) {}
  ~HangGuard() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    cv_.notify_one();
    thread_.join();
  }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace platform::testing
