// Reads the save document that save_file_writer.cpp describes, of format versions
// saveFormatFirst to saveFormatVersion: an older one is upgraded step by step before it is read.

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "save/save_file_document.hpp"
#include "save/save_file_record_reader.hpp"
#include "save/save_file_upgrade.hpp"

namespace nc {
namespace {

// The content's text as it stands in the document: from just after the "content" key to the
// document's closing brace. Only the four header members precede it, none of which can hold that
// key's text, and anything after the content ends up inside this text and fails the checksum.
std::string_view contentText(std::string_view document) {
    constexpr std::string_view key = "\"content\":";
    const auto start = document.find(key);
    const auto end = document.find_last_of('}');
    if (start == std::string_view::npos || end == std::string_view::npos ||
        end < start + key.size()) {
        return {};
    }
    return document.substr(start + key.size(), end - start - key.size());
}

std::string checkHeader(const rapidjson::Document& doc, std::string_view document) {
    if (!doc.IsObject()) {
        return "not a save file";
    }
    const auto format = doc.FindMember("format");
    if (format == doc.MemberEnd() || !format->value.IsString() ||
        std::string_view(format->value.GetString(), format->value.GetStringLength()) !=
            saveFormatName) {
        return "not a save file of this game";
    }
    const auto version = doc.FindMember("version");
    if (version == doc.MemberEnd() || !version->value.IsInt()) {
        return "a save file without a format version";
    }
    const int v = version->value.GetInt();
    if (v > saveFormatVersion) {
        return "written by a newer version of the game (format " + std::to_string(v) +
               ", this game reads up to " + std::to_string(saveFormatVersion) + ")";
    }
    if (v < saveFormatFirst) {
        return "an unknown format version " + std::to_string(v);
    }
    const auto checksum = doc.FindMember("checksum");
    const auto content = doc.FindMember("content");
    if (checksum == doc.MemberEnd() || !checksum->value.IsString() || content == doc.MemberEnd() ||
        !content->value.IsObject() || doc.MemberCount() != 4) {
        return "a save file without its checksum and content";
    }
    if (std::string_view(checksum->value.GetString(), checksum->value.GetStringLength()) !=
        saveContentChecksum(contentText(document))) {
        return "damaged: its checksum does not match its content";
    }
    return {};
}

}  // namespace

bool readSaveDocument(std::string_view document, SaveData& data, std::string& error) {
    rapidjson::Document doc;
    // Iterative, so that no nesting however deep can exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(document.data(), document.size());
    if (doc.HasParseError()) {
        error = std::string("not a JSON document (") +
                rapidjson::GetParseError_En(doc.GetParseError()) + " at byte " +
                std::to_string(doc.GetErrorOffset()) + ")";
        return false;
    }
    if (std::string fault = checkHeader(doc, document); !fault.empty()) {
        error = std::move(fault);
        return false;
    }
    for (int version = doc["version"].GetInt(); version < saveFormatVersion; ++version) {
        savefile::upgrade(doc, version);
    }
    SaveData fresh;
    if (!savefile::readRecord(doc["content"], fresh, error)) {
        return false;
    }
    if (std::string fault = checkSaveData(fresh); !fault.empty()) {
        error = std::move(fault);
        return false;
    }
    data = std::move(fresh);
    return true;
}

}  // namespace nc
