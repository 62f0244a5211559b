// Rows that the review pages' step tables share (shell/page_steps.h).
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "shell/page_steps.h"

namespace applications {

// A worked problem: its number "(n)" in colour 3 at XI0, `pitch` below the current line;
// its first line on the same y at XI1; every further line at XI1, 50 below the one before;
// all in colour 0 but the last, the solution, in colour 5.
void add_problem(std::vector<shell::steps::Step>& rows, std::string_view number, float pitch,
                 std::initializer_list<std::string_view> lines);

}  // namespace applications
