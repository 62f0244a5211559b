// Lesson text: UTF-8 strings with the byte and character semantics of the Shift-JIS code
// page (CP932).
//
// A character is one UTF-8 sequence. Its Shift-JIS byte width is 1 for ASCII and the
// half-width katakana U+FF61..U+FF9F (so "ﾀ" and "ﾝ" are one byte), and 2 for everything
// else (kana, kanji, full-width forms, the circled numbers ① to ⑳). The k* operations count
// characters, `len` Shift-JIS bytes. Positions count from 1. Bytes that are no valid UTF-8
// count as one one-byte character each, so no input can make these operations fail.
#pragma once

#include <string>
#include <string_view>

namespace text {

// --- characters --------------------------------------------------------------------
// The one UTF-8 decoder: the length of the character starting at s[i] (1 for a byte that
// does not start a well-formed sequence: overlong forms, surrogates and code points past
// U+10FFFF are none) and, through `cp`, its code point (the byte itself when invalid).
std::size_t decode(std::string_view s, std::size_t i, char32_t& cp);
// Byte length in UTF-8 of the character starting at s[i] (1 for an invalid byte).
std::size_t char_size(std::string_view s, std::size_t i);
// Shift-JIS byte width (1 or 2) of the character starting at s[i].
int sjis_width(std::string_view s, std::size_t i);

// --- counting characters -------------------------------------------------------------
int klen(std::string_view s);
std::string kleft(std::string_view s, int n);
std::string kright(std::string_view s, int n);
std::string kmid(std::string_view s, int start, int n = 2147483647);
// Character position of `sought` in `s` at or after character `start`; 0 when absent.
int kinstr(int start, std::string_view s, std::string_view sought);
int kinstr(std::string_view s, std::string_view sought);

// --- counting Shift-JIS bytes --------------------------------------------------------------
int len(std::string_view s);

// --- codes -----------------------------------------------------------------------------
// The Shift-JIS code of the first character (a double-byte one as lead*256+trail); 0 for "".
int asc(std::string_view s);
// The character of a Shift-JIS code (codes below 256 are one-byte characters).
std::string chr(int code);
// Comparison by the characters' Shift-JIS codes, as unsigned bytes: <0, 0, >0.
int compare(std::string_view a, std::string_view b);

// Every half-width blank removed.
std::string remove_blanks(std::string_view s);

}  // namespace text
