#include "save/save_file.hpp"

#include <system_error>

#include "platform/atomic_file.hpp"
#include "platform/data_folder.hpp"
#include "save/save_file_document.hpp"

namespace nc {

std::optional<std::filesystem::path> saveFileName(const std::filesystem::path& folder,
                                                  const std::string& city, int version) {
    return platform::fileInFolder(folder, city + "_" + std::to_string(version) + ".sav");
}

bool writeSaveFile(const std::filesystem::path& file, const SaveData& data, std::string& error) {
    // The last document's room, written over by the next save instead of made anew.
    thread_local std::string document;
    if (!writeSaveDocument(data, document, error)) {
        return false;
    }
    return platform::writeFileAtomically(file, document, error);
}

SaveReadResult readSaveFile(const std::filesystem::path& file, SaveData& data) {
    SaveReadResult result;
    std::error_code ec;
    // A link counts as a file, dangling or not, so that it is reported and kept aside.
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) {
        result.status = SaveReadResult::Status::missing;
        return result;
    }
    std::string document;
    std::string error;
    if (!ec && platform::readWholeFile(file, document, error, platform::dataFileRules) &&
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
