#pragma once

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>
#include <string>

#include "save/save_file_document.hpp"

namespace nc::test {

// Rewrites the document's content and gives it a matching checksum, as an intact file of
// unreadable content would have.
inline std::string resealed(
    const std::string& document,
    const std::function<void(rapidjson::Value&, rapidjson::Document&)>& edit) {
    rapidjson::Document doc;
    doc.Parse(document.data(), document.size());
    edit(doc["content"], doc);
    rapidjson::StringBuffer content;
    rapidjson::Writer<rapidjson::StringBuffer> contentOut(content);
    doc["content"].Accept(contentOut);
    const std::string checksum = saveContentChecksum({content.GetString(), content.GetSize()});
    doc["checksum"].SetString(checksum.c_str(), static_cast<rapidjson::SizeType>(checksum.size()),
                              doc.GetAllocator());
    rapidjson::StringBuffer whole;
    rapidjson::Writer<rapidjson::StringBuffer> out(whole);
    doc.Accept(out);
    return whole.GetString();
}

// Row i of a table written as fields and rows.
inline rapidjson::Value& row(rapidjson::Value& table, rapidjson::SizeType i) {
    return table["rows"][i];
}

}  // namespace nc::test
