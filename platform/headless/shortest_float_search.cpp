#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/shortest_float.h"

namespace platform {
namespace {

// A decimal of `digits` significant digits, m x 10^(exponent - digits + 1), m < 10^digits.
struct Decimal {
  std::uint64_t m;
  int exponent;  // of the first digit
  int digits;
};

std::uint64_t power_of_ten(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// `v` (finite, positive) rounded to `digits` significant digits, as printf rounds it.
Decimal rounded(float v, int digits) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(v));
  Decimal d{0, 0, digits};
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.m = d.m * 10 + static_cast<std::uint64_t>(*p - '0');
  d.exponent = std::atoi(p + 1);
  return d;
}

// The decimal's text in scientific form, "1.5e+06", for reading it back.
std::string scientific(const Decimal& d) {
  const std::string m = std::to_string(d.m);
  std::string out = m.substr(0, 1);
  if (m.size() > 1) out += "." + m.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return out + exponent;
}

bool reads_back(const Decimal& d, float v) { return std::strtof(scientific(d).c_str(), nullptr) == v; }

// One unit in the last digit up or down, carried into a digit more or less as needed.
Decimal step(Decimal d, int by) {
  d.m = static_cast<std::uint64_t>(static_cast<std::int64_t>(d.m) + by);
  if (d.m == power_of_ten(d.digits)) {
    d.m /= 10;
    ++d.exponent;
  } else if (d.digits > 1 && d.m < power_of_ten(d.digits - 1)) {
    d.m = d.m * 10 + 9;
    --d.exponent;
  }
  return d;
}

// The shortest decimal that reads back as `v` (finite, positive), its trailing zeros dropped.
Decimal shortest(float v) {
  for (int digits = 1; digits <= 9; ++digits) {
    const Decimal near = rounded(v, digits);
    if (reads_back(near, v)) return near;
    // Just past a power of two the float below is nearer than the one above, so that the
    // nearest decimal may fall outside while its neighbour on the other side reads back.
    for (int by : {-1, 1}) {
      const Decimal other = step(near, by);
      if (other.m != 0 && reads_back(other, v)) return other;
    }
  }
  return rounded(v, 9);  // nine digits always read back
}

}  // namespace

std::string shortest_float_by_search(float v) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  const std::string sign = v < 0 ? "-" : "";
  Decimal d = shortest(std::fabs(v));
  while (d.digits > 1 && d.m % 10 == 0) {
    d.m /= 10;
    --d.digits;
  }
  const std::string m = std::to_string(d.m);
  const int n = static_cast<int>(m.size()), e = d.exponent;
  std::string fixed;
  if (e >= n - 1) {
    // A whole number: where the digits past the shortest would be padding, every text of that
    // length reads back, and the float's own value is the nearest of them.
    char whole[48];
    std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(v)));
    fixed = whole;
  } else if (e >= 0) {
    fixed = m.substr(0, static_cast<std::size_t>(e + 1)) + "." + m.substr(static_cast<std::size_t>(e + 1));
  } else {
    fixed = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + m;
  }
  const std::string sci = scientific(d);
  return sign + (sci.size() < fixed.size() ? sci : fixed);
}

}  // namespace platform
