// The wall clock as the lessons read it, for a back-end's Surface::clock.
#pragma once

#include <string>

namespace platform {

// The local time now as "HH:MM:SS".
std::string local_clock();

}  // namespace platform
