// The rich-text parser reads whatever text reaches a label; it must never crash, and what it
// gives back must hold together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "presentation/rich_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = nc::parseRichText(text);
    std::size_t textBytes = 0;
    for (const auto& run : runs) {
        if (run.kind == nc::RichRun::Kind::text) {
            // Text runs are never empty and never hold a line break.
            if (run.text.empty() || run.text.find('\n') != std::string_view::npos) {
                std::abort();
            }
            textBytes += run.text.size();
        } else if (!run.text.empty()) {
            std::abort();
        }
    }
    // Nothing is made up: the literal text is at most the input.
    if (textBytes > size) {
        std::abort();
    }
    return 0;
}
