#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace nc::platform {

// Developer log. The newest lines are kept in order so that tests and the headless driver can
// read them back; a host may also echo them all (the app writes them to stderr). A game left
// running for years keeps at most keptLines + keptLines / 4 of them.
class Log {
  public:
    static constexpr std::size_t keptLines = 2000;

    void write(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    // Every line ever written, including those no longer kept.
    std::size_t written() const { return written_; }
    void clear() { lines_.clear(); }
    void setEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }

  private:
    std::vector<std::string> lines_;
    std::size_t written_ = 0;
    std::function<void(const std::string&)> echo_;
};

}  // namespace nc::platform
