#include "save/save_file.hpp"

#include <system_error>

#include "platform/atomic_file.hpp"
#include "save/save_file_document.hpp"

namespace nc {

std::filesystem::path saveFileName(const std::filesystem::path& folder, const std::string& city,
                                   int version) {
    return folder / (city + "_" + std::to_string(version) + ".sav");
}

bool writeSaveFile(const std::filesystem::path& file, const SaveData& data, std::string& error) {
    std::string document;
    if (!writeSaveDocument(data, document, error)) {
        return false;
    }
    return platform::writeFileAtomically(file, document, error);
}

SaveReadResult readSaveFile(const std::filesystem::path& file, SaveData& data) {
    SaveReadResult result;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) {
        result.status = SaveReadResult::Status::missing;
        return result;
    }
    std::string document;
    std::string error;
    if (!ec && platform::readWholeFile(file, document, error) &&
        readSaveDocument(document, data, error)) {
        result.status = SaveReadResult::Status::loaded;
        return result;
    }
    result.status = SaveReadResult::Status::damaged;
    result.reason = ec ? "cannot look at " + file.string() + ": " + ec.message() : error;
    result.keptAside = platform::keepAside(file);
    return result;
}

}  // namespace nc
