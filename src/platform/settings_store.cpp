/*
 * Keeps the settings in a map that mirrors one JSON object on disk. The constructor loads the file
 * once, and from then on reads are answered from the map alone. A setter changes the map first and
 * then rewrites the whole file, so a failed write loses nothing in memory. Problems are reported
 * through the log passed in, which must outlive the store.
 */
#include "platform/settings_store.hpp"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <system_error>

#include "platform/atomic_file.hpp"

namespace nc::platform {

SettingsStore::SettingsStore(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {
    load();
}

void SettingsStore::load() {
    std::error_code ec;
    // A missing file is the normal first start: the store stays empty and is not marked as
    // damaged. An error while checking for the file also ends here, because exists() then returns
    // false.
    if (file_.empty() || !std::filesystem::exists(file_, ec)) {
        return;
    }
    std::string content;
    std::string error;
    bool ok = readWholeFile(file_, content, error, dataFileRules);
    // Filled apart from values_, so a file that turns out bad halfway leaves no partial settings
    // behind.
    std::map<std::string, Value> read;
    if (ok) {
        rapidjson::Document doc;
        // Iterative, so that deep nesting in a damaged file cannot exhaust the stack.
        doc.Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size());
        if (doc.HasParseError()) {
            ok = false;
            error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) +
                    " at byte " + std::to_string(doc.GetErrorOffset());
        } else if (!doc.IsObject()) {
            ok = false;
            error = "not an object of keys";
        } else {
            // The first unsuitable value ends the loop and rejects the whole file. IsInt() accepts
            // only 32-bit signed whole numbers, so 1.5, true or 2147483648 all count as damage.
            // When a key occurs twice, the later value wins.
            for (rapidjson::SizeType i = 0; ok && i < doc.MemberCount(); ++i) {
                const auto& member = doc.MemberBegin()[i];
                // Built with its length, so a zero character inside a key does not cut it short.
                const std::string key(member.name.GetString(), member.name.GetStringLength());
                if (member.value.IsInt()) {
                    read[key] = member.value.GetInt();
                } else if (member.value.IsString()) {
                    read[key] =
                        std::string(member.value.GetString(), member.value.GetStringLength());
                } else {
                    ok = false;
                    error = "the key \"" + key + "\" holds neither a whole number nor a text";
                }
            }
        }
    }
    if (ok) {
        values_ = std::move(read);
        return;
    }
    damaged_ = true;
    // The bad file has to move before any setter runs, since the next write() would put the new
    // settings in its place.
    keptAside_ = keepAside(file_);
    const auto& aside = keptAside_;
    log_.write("The settings file " + file_.string() + " cannot be read (" + error +
               "); starting with empty settings" +
               (aside.empty() ? std::string(", and the file could not be moved aside")
                              : ", the file is kept as " + aside.string()));
}

void SettingsStore::write() {
    if (file_.empty()) {
        return;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        if (const int* number = std::get_if<int>(&value)) {
            writer.Int(*number);
        } else {
            const auto& text = std::get<std::string>(value);
            writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
        }
    }
    writer.EndObject();
    std::string error;
    const bool ok = writeFileAtomically(file_, {buffer.GetString(), buffer.GetSize()}, error);
    // Only the first failure in a row is logged; otherwise every changed setting would repeat the
    // line while the disk stays unwritable. A success arms the message again.
    if (!ok && lastWriteOk_) {
        log_.write("The settings cannot be saved: " + error);
    }
    lastWriteOk_ = ok;
}

bool SettingsStore::hasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    // get_if gives null when the key holds a text, which leads to the fallback instead of an
    // exception.
    const int* number = std::get_if<int>(&it->second);
    return number ? *number : fallback;
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    const std::string* text = std::get_if<std::string>(&it->second);
    return text ? *text : fallback;
}

void SettingsStore::setInt(const std::string& key, int value) {
    values_[key] = value;
    write();
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    write();
}

void SettingsStore::deleteKey(const std::string& key) {
    // Deleting an unknown key changes nothing, so the file is not rewritten.
    if (values_.erase(key) > 0) {
        write();
    }
}

void SettingsStore::deleteAll() {
    values_.clear();
    write();
}

}  // namespace nc::platform
