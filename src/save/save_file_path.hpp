#pragma once

#include <string>
#include <vector>

namespace nc::savefile {

// Where in the document a reader or checker stands, to name the place of a fault:
// "campaign.episodes[2].goals[0].target". Setting the current field is one store, as it happens
// for every field; only records and lists are entered and left.
class FieldPath {
  public:
    FieldPath() { segments_.reserve(8); }

    void at(const char* field) { leaf_ = field; }
    // Into the current field, a record or a list.
    void enter() {
        segments_.push_back({leaf_, -1});
        leaf_ = nullptr;
    }
    // Into element `index` of the list entered last.
    void enterElement(long index) {
        segments_.push_back({nullptr, index});
        leaf_ = nullptr;
    }
    void leave() {
        leaf_ = segments_.back().name;
        segments_.pop_back();
    }

    std::string text() const {
        std::string out;
        const auto add = [&](const char* name) {
            if (!out.empty()) {
                out += '.';
            }
            out += name;
        };
        for (const auto& s : segments_) {
            if (s.name != nullptr) {
                add(s.name);
            } else if (s.index >= 0) {
                out += '[' + std::to_string(s.index) + ']';
            }
        }
        if (leaf_ != nullptr) {
            add(leaf_);
        }
        return out.empty() ? "content" : out;
    }

  private:
    struct Segment {
        const char* name;
        long index;
    };
    std::vector<Segment> segments_;
    const char* leaf_ = nullptr;
};

}  // namespace nc::savefile
