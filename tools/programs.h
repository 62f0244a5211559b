// The programs lesson-replay can run, by name.
#pragma once

#include <functional>
#include <string>

#include "platform/surface.h"

namespace programs {

using Program = std::function<void(platform::Surface&)>;

// The program named `name` ("pelimar", ...), or an empty function.
Program find(const std::string& name);
// The known names, comma-separated.
std::string names();

}  // namespace programs
