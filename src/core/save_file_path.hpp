#pragma once

#include <string>
#include <vector>

namespace nc::savefile {

// Where in the document a reader or checker stands, to name the place of a fault:
// "campaign.episodes[2].goals[0].target".
class FieldPath {
  public:
    void push(const char* name) { segments_.push_back({name, -1}); }
    void pushIndex(long index) { segments_.push_back({nullptr, index}); }
    void pop() { segments_.pop_back(); }

    std::string text() const {
        std::string out;
        for (const auto& s : segments_) {
            if (s.name != nullptr) {
                if (!out.empty()) {
                    out += '.';
                }
                out += s.name;
            } else {
                out += '[' + std::to_string(s.index) + ']';
            }
        }
        return out;
    }

  private:
    struct Segment {
        const char* name;
        long index;
    };
    std::vector<Segment> segments_;
};

}  // namespace nc::savefile
