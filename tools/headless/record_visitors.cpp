/*
 * Joins the names a FieldLister has collected into one line for --help.
 */
#include "record_visitors.hpp"

namespace nc::headless {

std::string FieldLister::text() const {
    std::string text;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += fields_[i].name;
        // Neighbours a and b that both hold "x z" give "a b (x z)".
        const bool runGoesOn = i + 1 < fields_.size() && fields_[i + 1].inner == fields_[i].inner;
        if (!fields_[i].inner.empty() && !runGoesOn) {
            text += " (" + fields_[i].inner + ")";
        }
    }
    return text;
}

}  // namespace nc::headless
