// An image as the screen is sent it: 32-bit words 0x00RRGGBB, rows `stride` bytes apart.
#pragma once

namespace platform {

struct ScreenImage {
  const unsigned char* pixels = nullptr;
  int width = 0, height = 0, stride = 0;
};

}  // namespace platform
