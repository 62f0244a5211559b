// The surface of the fuzz runs: keys from a script, a fixed clock, the error screen
// recorded, and every drawing call checked for numbers that are not finite. It is not
// logged, and painted only on a page the caller keeps from run to run (making a fresh page
// image for every run made a run several times slower).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/headless/headless.h"
#include "platform/headless/key_script.h"
#include "platform/core/surface.h"

namespace fuzz {

class CheckedSurface final : public platform::Surface {
 public:
  // `keys`: the key script; when it is used up and the program asks for another key,
  // poll_key throws Stop.
  CheckedSurface(std::string keys, std::string clock) : keys_(std::move(keys)), clock_(std::move(clock)) {}

  // Drawing calls are also painted on `page`, when given, with this surface's pen and font.
  // A clear is not passed on: it only fills, and filling the whole page for every clear
  // would make a run several times slower.
  void paint_on(platform::Headless* page) { page_ = page; }

  void draw(const platform::DrawCall& call) override;
  std::string poll_key() override { return keys_.next(); }
  std::string clock() override { return clock_; }
  void halt(int error_number, int line) override;

  // The first drawing call with a number that is not finite ("line 3,nan,..."), or "".
  const std::string& bad_call() const { return bad_call_; }
  // What the error screen showed ("number=11 line=30"), or "" when it was not reached.
  const std::string& error() const { return error_; }

 private:
  void check(platform::DrawCall::Op op, std::initializer_list<float> numbers);

  platform::Headless* page_ = nullptr;
  platform::KeyScript keys_;
  std::string clock_;
  std::string bad_call_;
  std::string error_;
};

// "" when `page` still takes drawing (a pixel painted in two colours in turn shows each);
// otherwise what is wrong: its drawing context broke on something drawn before.
std::string check_page_draws(platform::Headless& page);

// Runs `program` on `surface` until it ends, asks for a key after the script, or reaches
// the error screen.
template <class Program>
void run_checked(const Program& program, CheckedSurface& surface) {
  try {
    program(surface);
  } catch (const platform::Stop&) {
  }
}

}  // namespace fuzz
