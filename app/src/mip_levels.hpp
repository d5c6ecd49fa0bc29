#pragma once

#include <vector>

namespace nc::app {

// The next smaller mipmap level of RGBA texels, each the mean of the four it covers. Software GL
// makes mipmaps slowly; halving on the CPU is many times faster and can run on a worker.
std::vector<unsigned char> halved(const std::vector<unsigned char>& texels, int width, int height);

}  // namespace nc::app
