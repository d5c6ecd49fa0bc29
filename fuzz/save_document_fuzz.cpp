// A save file is read from disk whatever it holds: reading must never crash, must refuse
// without touching the target, and whatever it accepts must save and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "save/save_file_document.hpp"

namespace {

// With a leading 'C' the rest is taken as the content and given a matching checksum, so the
// fuzzer gets past the checksum to the fields; otherwise the bytes are the whole document.
std::string documentFrom(std::string_view bytes) {
    if (bytes.empty() || bytes.front() != 'C') {
        return std::string(bytes);
    }
    const std::string_view content = bytes.substr(1);
    return "{\"format\":\"nilecrest-save\",\"version\":1,\"checksum\":\"" +
           nc::saveContentChecksum(content) + "\",\"content\":" + std::string(content) + "}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string document =
        documentFrom(std::string_view(reinterpret_cast<const char*>(data), size));
    nc::SaveData save;
    save.totalDays = -4242;
    std::string error;
    if (!nc::readSaveDocument(document, save, error)) {
        // Refused with a reason, and nothing handed over.
        if (error.empty() || save.totalDays != -4242 || !save.placedLbs.empty()) {
            std::abort();
        }
        return 0;
    }
    // What was accepted is saveable, reads back, and then writes the very same document.
    std::string written;
    nc::SaveData again;
    std::string rewritten;
    if (!nc::writeSaveDocument(save, written, error) ||
        !nc::readSaveDocument(written, again, error) ||
        !nc::writeSaveDocument(again, rewritten, error) || rewritten != written) {
        std::abort();
    }
    return 0;
}
