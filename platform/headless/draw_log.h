// The drawing log: one readable line per drawing call or key.
//
//   clear
//   line x1= y1= x2= y2= c= pen= style=solid|dash
//   box x1= y1= x2= y2= c= pen= style=solid|dash
//   fill x1= y1= x2= y2= border= fill= pen=
//   disc x= y= r= c= pen=
//   poly c= pen= pts=x,y;x,y;...
//   polygon c= fill= pen= pts=x,y;x,y;...
//   text x= y= h= v= c= face= size= bold=0|1 italic=0|1 s="..."
//   key k="..."
//
// Numbers are the shortest decimal that reads back as the same float; strings are UTF-8
// with '"' and '\' escaped and control characters written \r \n \b \f (others \xNN).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/draw_call.h"

namespace platform {

// The log line of a drawing call.
std::string log_line(const DrawCall& call);
// The log line of a key read.
std::string key_line(std::string_view key);

// The shortest decimal text that reads back as the same float ("71", "30.5", "1.570795").
std::string format_number(float v);

}  // namespace platform
