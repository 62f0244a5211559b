#include "typeset/run_reading.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/text.h"

namespace typeset {

struct RunReading::Node {
  enum class Kind { Char, Fraction, Root, Power } kind = Kind::Char;
  std::string ch;                   // Char: the character
  std::vector<Node> first, second;  // Fraction: numerator, denominator; Root: under it; Power: base, exponent
};

// Where characters go: the run itself, under a root, or a fraction's part; a fraction opened.
struct RunReading::Frame {
  enum class Kind { Root, TallRoot, Fraction, Part } kind;
  std::vector<Node>* nodes;  // where characters go (a Fraction frame: none)
  Node* fraction;            // a Fraction frame's node
};

namespace {

using Node = RunReading::Node;
using NodeKind = Node::Kind;

bool digit(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
bool letter(std::string_view c) {
  return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}
bool blank(std::string_view c) { return c == " "; }
bool sign(std::string_view c) {
  return c == "+" || c == "-" || c == "=" || c == "×" || c == "÷" || c == "±" || c == "<" || c == ">";
}
// A character of the words around formulas: double-byte, but the signs.
bool word(const Node& n) {
  return n.kind == NodeKind::Char && !sign(n.ch) && !n.ch.empty() && text::sjis_width(n.ch, 0) == 2;
}
bool letter(const Node& n) { return n.kind == NodeKind::Char && letter(n.ch); }
// How many letters follow one another from i.
std::size_t letters_at(std::span<const Node> nodes, std::size_t i) {
  std::size_t j = i;
  while (j < nodes.size() && letter(nodes[j])) ++j;
  return j - i;
}
// A word of letters (three or more, as a name, but a letter before a unit: "xcm") at i: text,
// as double-byte words are.
bool letter_word(std::span<const Node> nodes, std::size_t i) {
  std::size_t a = i;
  while (a > 0 && letter(nodes[a - 1])) --a;
  const std::size_t n = letters_at(nodes, a);
  return n >= 3 && !(n == 3 && nodes[a + 1].ch == "c" && nodes[a + 2].ch == "m");
}
bool word_at(std::span<const Node> nodes, std::size_t i) { return word(nodes[i]) || letter_word(nodes, i); }
bool structure(const Node& n) { return n.kind != NodeKind::Char; }
// A term a sign may stand between.
bool term(const Node& n) { return structure(n) || digit(n.ch) || letter(n.ch) || n.ch == ")"; }

std::string escaped(std::string_view s) {
  std::string out;
  for (const char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// Whether the letters from i on are a unit ("cm"); their count.
std::size_t unit_at(std::span<const Node> nodes, std::size_t i) {
  if (letters_at(nodes, i) == 2 && nodes[i].ch == "c" && nodes[i + 1].ch == "m") return 2;
  return 0;
}

std::string plain(std::span<const Node> nodes);

std::string plain(const Node& n) {
  switch (n.kind) {
    case NodeKind::Char: return n.ch;
    case NodeKind::Fraction: return plain(n.first).append("/").append(plain(n.second));
    case NodeKind::Root: return std::string("√").append(plain(n.first));
    case NodeKind::Power: return plain(n.first).append("^").append(plain(n.second));
  }
  return {};
}

std::string plain(std::span<const Node> nodes) {
  std::string out;
  for (const Node& n : nodes) out += plain(n);
  return out;
}

std::vector<std::string> elements(std::span<const Node> nodes);

std::string row(std::span<const Node> nodes) {
  const std::vector<std::string> e = elements(nodes);
  if (e.size() == 1) return e[0];
  std::string out = "<mrow>";
  for (const std::string& s : e) out += s;
  return out.append("</mrow>");
}

std::string tagged(std::string_view tag, std::string_view inside) {
  return std::string("<").append(tag).append(">").append(escaped(inside)).append("</").append(tag).append(">");
}

// The MathML elements of a formula's nodes.
std::vector<std::string> elements(std::span<const Node> nodes) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < nodes.size();) {
    const Node& n = nodes[i];
    switch (n.kind) {
      case NodeKind::Fraction:
        out.push_back(std::string("<mfrac>").append(row(n.first)).append(row(n.second)).append("</mfrac>"));
        ++i;
        continue;
      case NodeKind::Root: {
        std::string inside;
        for (const std::string& s : elements(n.first)) inside += s;
        out.push_back(std::string("<msqrt>").append(inside).append("</msqrt>"));
        ++i;
        continue;
      }
      case NodeKind::Power:
        out.push_back(std::string("<msup>").append(row(n.first)).append(row(n.second)).append("</msup>"));
        ++i;
        continue;
      case NodeKind::Char: break;
    }
    if (digit(n.ch) || (n.ch == "." && i + 1 < nodes.size() && digit(nodes[i + 1].ch))) {
      std::string number;
      for (; i < nodes.size() && nodes[i].kind == NodeKind::Char && (digit(nodes[i].ch) || nodes[i].ch == "."); ++i)
        number += nodes[i].ch;
      out.push_back(tagged("mn", number));
    } else if (const std::size_t unit = unit_at(nodes, i); unit > 0) {
      out.push_back(
          std::string("<mi mathvariant=\"normal\">").append(escaped(plain(nodes.subspan(i, unit)))).append("</mi>"));
      i += unit;
    } else if (letter(n.ch)) {
      out.push_back(tagged("mi", n.ch));
      ++i;
    } else if (blank(n.ch)) {
      ++i;
    } else if (text::sjis_width(n.ch, 0) == 2 && !sign(n.ch)) {
      std::string words;
      for (; i < nodes.size() && word(nodes[i]); ++i) words += nodes[i].ch;
      out.push_back(tagged("mtext", words));
    } else {
      out.push_back(tagged("mo", n.ch == "-" ? "−" : n.ch));
      ++i;
    }
  }
  return out;
}

// Whether a stretch of a formula's characters is read as one: a letter but a unit's or one
// before a number, a structure, or a sign between terms.
bool formula(std::span<const Node> s) {
  bool term_before = false, sign_after_term = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const Node& n = s[i];
    if (structure(n)) return true;
    if (const std::size_t unit = unit_at(s, i); unit > 0) {
      i += unit - 1;
      term_before = true;
      continue;
    }
    // A letter before a number names a thing ("P66", a page): no variable.
    if (letter(n.ch) && !(i + 1 < s.size() && s[i + 1].kind == NodeKind::Char && digit(s[i + 1].ch))) return true;
    if (sign_after_term && term(n)) return true;
    if (term(n)) term_before = true;
    if (sign(n.ch) && term_before) sign_after_term = true;
  }
  return false;
}

// A run's reading: its words as text, each stretch between them as a formula or as text.
std::string run_html(std::span<const Node> nodes) {
  std::string out;
  for (std::size_t i = 0; i < nodes.size();) {
    if (word_at(nodes, i)) {
      out += escaped(nodes[i].ch);
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < nodes.size() && !word_at(nodes, j)) ++j;
    // The stretch [i, j) less the blanks at its ends, which stay text.
    std::size_t a = i, b = j;
    while (a < b && nodes[a].kind == NodeKind::Char && blank(nodes[a].ch)) ++a;
    while (b > a && nodes[b - 1].kind == NodeKind::Char && blank(nodes[b - 1].ch)) --b;
    const std::span<const Node> stretch = nodes.subspan(a, b - a);
    out += std::string(a - i, ' ');
    if (formula(stretch)) {
      out += "<math>";
      for (const std::string& e : elements(stretch)) out += e;
      out += "</math>";
    } else {
      out += escaped(plain(stretch));
    }
    out += std::string(j - b, ' ');
    i = j;
  }
  return out;
}

}  // namespace

RunReading::RunReading(State& S, Kind kind) : S_(S), kind_(kind) {
  active_ = S.P.keeps_words() && !S.P.measuring();
  if (!active_) return;
  x_ = S.X;
  y_ = S.Y;
  S.P.take_run_ink();  // what was drawn before is no part of the run
}

RunReading::~RunReading() = default;

void RunReading::close_to(std::size_t depth) {
  while (frames_.size() > depth) frames_.pop_back();
}

void RunReading::character(std::string_view ch, bool exponent) {
  if (!active_) return;
  std::vector<Node>& nodes = frames_.empty() ? nodes_ : *frames_.back().nodes;
  Node n{.kind = NodeKind::Char, .ch = std::string(ch), .first = {}, .second = {}};
  if (!exponent) {
    nodes.push_back(std::move(n));
    return;
  }
  // The base: the node before, the unit it ends ("cm"), or the bracketed group it closes.
  std::size_t from = nodes.size();
  if (from > 0) --from;
  if (from > 0 && unit_at(nodes, from - 1) == 2) --from;
  if (from < nodes.size() && nodes[from].kind == NodeKind::Char && nodes[from].ch == ")") {
    int depth = 0;
    for (std::size_t k = nodes.size(); k-- > 0;) {
      if (nodes[k].kind != NodeKind::Char) continue;
      if (nodes[k].ch == ")") ++depth;
      if (nodes[k].ch == "(" && --depth == 0) {
        from = k;
        break;
      }
    }
  }
  Node power{.kind = NodeKind::Power, .ch = {}, .first = {}, .second = {}};
  power.first.assign(std::make_move_iterator(nodes.begin() + static_cast<std::ptrdiff_t>(from)),
                     std::make_move_iterator(nodes.end()));
  nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(from), nodes.end());
  power.second.push_back(std::move(n));
  nodes.push_back(std::move(power));
}

void RunReading::open_root(bool tall) {
  if (!active_) return;
  std::vector<Node>& nodes = frames_.empty() ? nodes_ : *frames_.back().nodes;
  nodes.push_back({.kind = NodeKind::Root, .ch = {}, .first = {}, .second = {}});
  frames_.push_back({tall ? Frame::Kind::TallRoot : Frame::Kind::Root, &nodes.back().first, nullptr});
}

void RunReading::close_root() {
  if (!active_) return;
  if (!frames_.empty() && frames_.back().kind == Frame::Kind::Root) frames_.pop_back();
}

void RunReading::begin_fraction() {
  if (!active_) return;
  std::vector<Node>& nodes = frames_.empty() ? nodes_ : *frames_.back().nodes;
  nodes.push_back({.kind = NodeKind::Fraction, .ch = {}, .first = {}, .second = {}});
  frames_.push_back({Frame::Kind::Fraction, nullptr, &nodes.back()});
}

void RunReading::part(bool numerator) {
  if (!active_) return;
  // Back to the fraction: a root left open in the part before ends with it.
  while (!frames_.empty() && frames_.back().kind != Frame::Kind::Fraction) frames_.pop_back();
  if (frames_.empty()) return;
  Node* f = frames_.back().fraction;
  frames_.push_back({Frame::Kind::Part, numerator ? &f->first : &f->second, nullptr});
}

void RunReading::end_fraction() {
  if (!active_) return;
  while (!frames_.empty() && frames_.back().kind != Frame::Kind::Fraction) frames_.pop_back();
  if (!frames_.empty()) frames_.pop_back();
  // The tall root "#" stands over the one fraction after it.
  if (!frames_.empty() && frames_.back().kind == Frame::Kind::TallRoot) frames_.pop_back();
}

void RunReading::shown(std::string_view ch) {
  if (active_) status_text_ += ch;
}

void RunReading::say(float colour, float end) {
  if (!active_) return;
  active_ = false;
  frames_.clear();
  // (A colour the drawing could not use drew nothing: its run is not read, and no error comes
  // of reading it.)
  if (!std::isfinite(colour) || std::fabs(colour) > 2147483520.0f) return;
  const float height = kind_ == Kind::Markup ? kMarkupLineHeight : kStatusLineHeight;
  std::string text, html;
  if (kind_ == Kind::Markup) {
    text = plain(nodes_);
    html = run_html(nodes_);
  } else {
    text = status_text_;
    html = escaped(status_text_);
  }
  S_.P.said({.ink = S_.P.take_run_ink(),
             .line = {x_, y_, std::max(x_, end), y_ + height},
             .colour = static_cast<int>(std::lround(colour)),
             .role = kind_ == Kind::Markup ? platform::Role::Body : platform::Role::Status,
             .text = text,
             .html = html});
}

}  // namespace typeset
