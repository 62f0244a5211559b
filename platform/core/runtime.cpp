/*
 * Gives a running program its single-precision arithmetic, number formatting and parsing, and
 * random numbers. Operations that can fail take the caller's source location and report through
 * fail, which throws an error number with the line; checked turns a result that is not finite into
 * an overflow.
 */
#include "platform/core/runtime.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <limits>

namespace rt {

void fail(int number, SourceLocation where) {
  throw Error{number, static_cast<int>(where.line())};
}

float checked(float v, SourceLocation where) {
  if (!std::isfinite(v)) fail(kOverflow, where);
  return v;
}

// Zero is tested first, or the infinite quotient would be reported as an overflow.
float div(float a, float b, SourceLocation where) {
  if (b == 0.0f) fail(kDivisionByZero, where);
  return checked(a / b, where);
}

int to_int(float v, SourceLocation where) {
  // The limit is the largest float below 2^31; the next one up no longer fits an int.
  if (!std::isfinite(v) || std::fabs(v) > 2147483520.0f) fail(kOverflow, where);
  return static_cast<int>(std::lround(v));
}

// Both operands are rounded to integers first, and the result takes the sign of a: -7 and 3 give
// -1.
float mod(float a, float b, SourceLocation where) {
  int ia = to_int(a, where);
  int ib = to_int(b, where);
  if (ib == 0) fail(kDivisionByZero, where);
  if (ib == -1) return 0.0f;  // INT_MIN % -1 would trap
  return static_cast<float>(ia % ib);
}

float floor(float v) { return std::floor(v); }
// In double, rounded once: see the header.
float atn(float v) { return static_cast<float>(std::atan(static_cast<double>(v))); }
float sin(float v) { return static_cast<float>(std::sin(static_cast<double>(v))); }
float cos(float v) { return static_cast<float>(std::cos(static_cast<double>(v))); }

// A negative base needs a whole exponent: -2 to the 3 gives -8, but to the 0.5 it fails.
float power(float x, float y, SourceLocation where) {
  if (x == 0.0f && y < 0.0f) fail(kDivisionByZero, where);
  if (x < 0.0f && std::floor(y) != y) fail(kIllegalCall, where);
  return checked(static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))), where);
}

float sqrt(float v, SourceLocation where) {
  if (v < 0.0f) fail(kIllegalCall, where);
  return std::sqrt(v);
}

int select(float selector, int n) {
  // NaN would pass both range tests below and reach the cast.
  if (!std::isfinite(selector)) return 0;
  // Drops the fraction: with n of 3, 2.9 picks 2, while 0.5 and 4 give 0, no choice.
  float t = std::trunc(selector);
  if (t < 1.0f || t > static_cast<float>(n)) return 0;
  return static_cast<int>(t);
}

std::string str(float v) {
  if (v == 0.0f) v = 0.0f;  // -0 prints as 0
  // A space stands where the minus sign would, so 5 gives " 5" and -5 gives "-5".
  std::string out = v < 0 ? "" : " ";
  // Whole numbers under ten million print in full; 10000000 itself goes on to become " 1E+07".
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e7f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    (void)ec;
    return out + std::string(buf, end);
  }
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(v));
  std::string s = buf;
  // Trim trailing zeros of a fraction part ("1.500000" -> "1.5"), keeping any exponent.
  auto e = s.find('E');
  std::string mant = s.substr(0, e), exp = e == std::string::npos ? "" : s.substr(e);
  if (mant.find('.') != std::string::npos) {
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
  }
  return out + mant + exp;
}

// Reads the longest plain decimal prefix: "12.5.3" gives 12.5, "1E5" gives 1, and a leading space
// or plus gives 0.
float val(std::string_view s) {
  std::size_t i = 0;
  bool neg = false;
  if (i < s.size() && s[i] == '-') {
    neg = true;
    ++i;
  }
  std::string digits;
  bool point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == '.' && !point) {
      point = true;
      digits += c;
    } else {
      break;
    }
  }
  bool any_digit = digits.find_first_of("0123456789") != std::string::npos;
  if (!any_digit) return 0.0f;
  // Plain decimal digits, in the C locale every program keeps: correctly rounded by strtof.
  const float v = std::strtof(digits.c_str(), nullptr);
  return neg ? -v : v;
}

void Random::seed_with(std::uint32_t seed) {
  // splitmix64 of the seed, so that neighbouring seeds give unrelated sequences.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  state_ = z ^ (z >> 31);
  // A zero state would stay zero through each shift and xor in next.
  if (state_ == 0) state_ = 0x853C49E6748FEA9Bull;
}

float Random::next() {
  // xorshift64*, top 24 bits: exactly representable, so r * 2^-24 is at most 1 - 2^-24.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // The product shapes only the output; the stored state stays unmultiplied.
  std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  return static_cast<float>(r >> 40) * (1.0f / 16777216.0f);
}

}  // namespace rt
