#include "platform/log.hpp"

namespace nc::platform {

void Log::write(const std::string& line) {
    lines_.push_back(line);
    if (echo_) {
        echo_(line);
    }
}

}  // namespace nc::platform
