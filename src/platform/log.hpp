#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nc::platform {

// Developer log. Lines are kept in order so that tests and the headless driver can read them back;
// a host may also echo them (the app writes them to stderr).
class Log {
  public:
    void write(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    void setEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }

  private:
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> echo_;
};

}  // namespace nc::platform
