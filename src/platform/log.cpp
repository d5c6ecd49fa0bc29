#include "platform/log.hpp"

namespace nc::platform {

void Log::write(const std::string& line) {
    ++written_;
    lines_.push_back(line);
    // The oldest go a quarter at a time, so a write moves the kept lines only now and then.
    if (lines_.size() > keptLines + keptLines / 4) {
        lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(keptLines));
    }
    if (echo_) {
        echo_(line);
    }
}

}  // namespace nc::platform
