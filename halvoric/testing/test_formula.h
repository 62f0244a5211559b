// Reading the formulas a page composes back as mathematics, for tests: a side of an
// equation evaluated at a value of x, and the roots of a roots line.
//
// Understood: whole numbers, "x", "(...)", "ﾀn/dﾀ" fractions, "^2" style powers of one
// digit, "*" and juxtaposition as products, "+" and "-" (also in front).
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvoric::testing {

class FormulaReader {
 public:
  FormulaReader(std::string_view text, double x) : s_(text), x_(x) {}

  double read_all() {
    const double v = sum();
    if (i_ != s_.size()) throw std::runtime_error("unread: " + std::string(s_.substr(i_)));
    return v;
  }

 private:
  static constexpr std::string_view kBar = "ﾀ";

  bool at(std::string_view t) const { return s_.substr(i_, t.size()) == t; }

  double sum() {
    double v = 0;
    int sign = 1;
    if (at("+") || at("-")) sign = s_[i_++] == '-' ? -1 : 1;
    v = sign * product();
    while (at("+") || at("-")) {
      sign = s_[i_++] == '-' ? -1 : 1;
      v += sign * product();
    }
    return v;
  }

  double product() {
    double v = power();
    for (;;) {
      if (at("*")) {
        ++i_;
        v *= power();
      } else if (i_ < s_.size() && (at("(") || at("x") || std::isdigit(static_cast<unsigned char>(s_[i_])))) {
        v *= power();
      } else {
        return v;
      }
    }
  }

  double power() {
    double v = atom();
    if (at("^")) {
      ++i_;
      const int e = s_.at(i_++) - '0';
      v = std::pow(v, e);
    }
    return v;
  }

  double atom() {
    if (at("(")) {
      ++i_;
      const double v = at(")") ? x_missing() : sum();
      if (!at(")")) throw std::runtime_error("no )");
      ++i_;
      return v;
    }
    if (at("x")) {
      ++i_;
      return x_;
    }
    if (at(kBar)) {
      i_ += kBar.size();
      const double n = sum();
      if (!at("/")) throw std::runtime_error("no fraction bar");
      ++i_;
      const double d = sum();
      if (!at(kBar)) throw std::runtime_error("fraction not closed");
      i_ += kBar.size();
      return n / d;
    }
    std::size_t j = i_;
    while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) ++j;
    if (j == i_) throw std::runtime_error("unexpected: " + std::string(s_.substr(i_)));
    const double v = std::stod(std::string(s_.substr(i_, j - i_)));
    i_ = j;
    return v;
  }

  [[noreturn]] double x_missing() { throw std::runtime_error("empty parentheses"); }

  std::string_view s_;
  std::size_t i_ = 0;
  double x_;
};

// The value of one side, or of a whole "left=right" text as left - right, at x.
inline double evaluate(std::string_view text, double x) {
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos) return FormulaReader(text, x).read_all();
  return FormulaReader(text.substr(0, eq), x).read_all() - FormulaReader(text.substr(eq + 1), x).read_all();
}

// The values of a roots line "x=a,b" (or "x=a").
inline std::vector<double> roots_of(std::string_view line) {
  if (!line.starts_with("x=")) throw std::runtime_error("not a roots line");
  std::vector<double> out;
  std::string_view rest = line.substr(2);
  for (;;) {
    const std::size_t c = rest.find(',');
    out.push_back(FormulaReader(rest.substr(0, c), 0).read_all());
    if (c == std::string_view::npos) return out;
    rest = rest.substr(c + 1);
  }
}

// The parts of a text split at `separator`.
inline std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> out;
  for (;;) {
    const std::size_t at = text.find(separator);
    out.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return out;
    text = text.substr(at + separator.size());
  }
}

// True when two equations "...=..." are the same polynomial relation at x = -2..2 (two
// quadratics that agree at five points are the same).
inline bool same_equation(std::string_view a, std::string_view b) {
  for (int x = -2; x <= 2; ++x)
    if (std::fabs(evaluate(a, x) - evaluate(b, x)) > 1e-9) return false;
  return true;
}

}  // namespace halvoric::testing
