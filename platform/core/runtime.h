// Run-time services of the lesson scripts: run-time errors, fixed-bound arrays, the random
// generator, number conversions and the arithmetic that can fail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/source_location.h"

namespace rt {

// Error numbers the error screen shows.
inline constexpr int kIllegalCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kSubscript = 9;
inline constexpr int kDivisionByZero = 11;

// A run-time error: its number and the source line of the statement that failed.
struct Error {
  int number;
  int line;
};

[[noreturn]] void fail(int number, SourceLocation where = SourceLocation::current());

// Checked arithmetic: a zero divisor is error 11, an infinite or NaN result error 6.
float div(float a, float b, SourceLocation where = SourceLocation::current());
float checked(float v, SourceLocation where = SourceLocation::current());
// Integer remainder: both operands made 32-bit integers (rounded), the dividend's sign.
float mod(float a, float b, SourceLocation where = SourceLocation::current());

float floor(float v);                 // the largest whole number not above v
// The float maths functions, each computed in double and rounded once to float: the exact
// value rounded once but in vanishingly rare arguments, so that every C library gives the same
// float (their float functions, sinf and the others, round some arguments otherwise, each
// library its own: glibc's sinf one in a thousand, its atanf up to one in a hundred;
// float_maths_test.cpp holds these to the exact value).
// sqrt is exact on every library. Radians.
float atn(float v);                   // arctangent
float sin(float v);
float cos(float v);
float power(float x, float y, SourceLocation where = SourceLocation::current());
float sqrt(float v, SourceLocation where = SourceLocation::current());  // < 0: error 5
// A float made a whole number for a colour, a position or a selector (rounded half away).
int to_int(float v, SourceLocation where = SourceLocation::current());

// The computed jump: the selector truncated toward zero; 1..n gives that number, anything
// else 0 (control goes on after the dispatch).
int select(float selector, int n);

// Decimal text of a number: a leading blank when not negative, "-0" gives " 0". Whole
// numbers below 1e7 print all their digits; others print at most 7 significant digits
// ("%.7G" form: " 1.414214", " .5" is written " 0.5", exponents as " 1.5E+08").
std::string str(float v);
// The value of an optional "-", digits and at most one "."; "" gives 0; a malformed text
// gives the value of its longest well-formed prefix ("--5" gives 0, "1.2.3" gives 1.2).
float val(std::string_view s);

// The seeds a lesson gives the generator: hours + minutes + seconds of the clock, 0 to kLastSeed.
inline constexpr int kLastSeed = 23 + 59 + 59;

// The one random generator, seeded once. next() is uniform in [0, 1) and never 1.0.
class Random {
 public:
  explicit Random(std::uint32_t seed = 0) { seed_with(seed); }
  void seed_with(std::uint32_t seed);
  float next();
  // int(next() * n + k): the form of every draw in the lessons.
  int draw(int n, int k) { return static_cast<int>(next() * static_cast<float>(n) + static_cast<float>(k)); }

 private:
  std::uint64_t state_ = 0;
};

// An array with indices 0..bound, sized once. A bad index is error 9.
template <class T>
class Array {
 public:
  explicit Array(int bound) : items_(static_cast<std::size_t>(bound) + 1) {}
  T& operator()(float i, SourceLocation where = SourceLocation::current()) {
    return items_[index(i, where)];
  }
  const T& operator()(float i, SourceLocation where = SourceLocation::current()) const {
    return items_[index(i, where)];
  }
  int bound() const { return static_cast<int>(items_.size()) - 1; }

 private:
  std::size_t index(float i, SourceLocation where) const {
    int k = to_int(i, where);
    if (k < 0 || k > bound()) fail(kSubscript, where);
    return static_cast<std::size_t>(k);
  }
  std::vector<T> items_;
};

}  // namespace rt
