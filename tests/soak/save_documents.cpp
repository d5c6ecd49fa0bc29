/*
 * Compares save documents and names the first place where they part. A live document is written
 * from the current save data, and the read-back check sends a document through the reader and the
 * writer and expects the same bytes. Both texts are parsed only when their bytes differ; a
 * recursive walk then carries the path down and stops at the first mismatch. An empty string means
 * no difference or no fault throughout.
 */
#include "save_documents.hpp"

#include <rapidjson/document.h>

#include <algorithm>

#include "campaign/save_load.hpp"
#include "save/save_file_document.hpp"
#include "state_queries.hpp"

namespace nc::soak {

namespace {

std::string shortJson(const rapidjson::Value& value) {
    // Text of 80 bytes stays whole; 81 bytes become the first 80 and three dots.
    std::string text = headless::toJson(value);
    constexpr std::size_t most = 80;
    return text.size() > most ? text.substr(0, most) + "..." : text;
}

// A table of records ("fields" and "rows") names its columns, so that a difference in a row is
// told by the field's name.
const rapidjson::Value* columnNames(const rapidjson::Value& table) {
    if (!table.IsObject()) {
        return nullptr;
    }
    const auto fields = table.FindMember("fields");
    // The pointer leads into the table itself, so it holds only while that document lives.
    return fields != table.MemberEnd() && fields->value.IsArray() ? &fields->value : nullptr;
}

std::string difference(const rapidjson::Value& a, const rapidjson::Value& b,
                       const std::string& path, const rapidjson::Value* columns) {
    const auto here = [&] {
        return (path.empty() ? std::string("document") : path) + ": " + shortJson(a) + " / " +
               shortJson(b);
    };
    // RapidJSON gives true and false separate types, so they part here, while all numbers share
    // one: 1 and 1.0 go on to the last comparison and count as equal.
    if (a.GetType() != b.GetType()) {
        return here();
    }
    if (a.IsObject()) {
        // Members are matched by name, so their order makes no difference.
        for (auto m = a.MemberBegin(); m != a.MemberEnd(); ++m) {
            const std::string name = m->name.GetString();
            const auto other = b.FindMember(m->name);
            const std::string inner = path.empty() ? name : path + "." + name;
            if (other == b.MemberEnd()) {
                return inner + ": only in the first";
            }
            const rapidjson::Value* innerColumns = name == "rows" ? columnNames(a) : nullptr;
            if (auto d = difference(m->value, other->value, inner, innerColumns); !d.empty()) {
                return d;
            }
        }
        // The first loop sees only the names in a; this one finds those that b adds.
        for (auto m = b.MemberBegin(); m != b.MemberEnd(); ++m) {
            if (!a.HasMember(m->name)) {
                return (path.empty() ? "" : path + ".") + m->name.GetString() +
                       ": only in the second";
            }
        }
        return {};
    }
    if (a.IsArray()) {
        const auto n = std::min(a.Size(), b.Size());
        for (rapidjson::SizeType i = 0; i < n; ++i) {
            std::string inner = path + "[" + std::to_string(i) + "]";
            // With fields ["type", "x"], rows [[3, 5]] against [[3, 6]] give "rows[0].x: 5 / 6":
            // the outer array keeps its index and hands the columns on, and the row's elements
            // take their names.
            if (columns && !a[i].IsArray() && i < columns->Size() && (*columns)[i].IsString()) {
                inner = path + "." + (*columns)[i].GetString();
            }
            // The rows of a table: each row's elements are its columns.
            const rapidjson::Value* rowColumns = columns && a[i].IsArray() ? columns : nullptr;
            if (auto d = difference(a[i], b[i], inner, rowColumns); !d.empty()) {
                return d;
            }
        }
        // Lengths are told only when the shared elements agree, so a changed element is reported
        // before a missing one.
        if (a.Size() != b.Size()) {
            return path + ": " + std::to_string(a.Size()) + " elements / " +
                   std::to_string(b.Size());
        }
        return {};
    }
    return a == b ? std::string() : here();
}

}  // namespace

bool liveSaveDocument(std::string& document, std::string& error) {
    return writeSaveDocument(currentSaveData(), document, error);
}

std::string readBackFault(const std::string& document) {
    SaveData data;
    std::string error;
    if (!readSaveDocument(document, data, error)) {
        return "the save reader refuses it: " + error;
    }
    std::string again;
    if (!writeSaveDocument(data, again, error)) {
        return "what the reader made of it cannot be written again: " + error;
    }
    // Bytes are compared, not values, so a changed member order counts as a fault too.
    if (again != document) {
        return "it does not read back as it was written, at " + firstDifference(document, again);
    }
    return {};
}

std::string firstDifference(std::string_view a, std::string_view b) {
    if (a == b) {
        return {};
    }
    rapidjson::Document da;
    rapidjson::Document db;
    // A string_view need not end in a null, so the length goes with it.
    da.Parse(a.data(), a.size());
    db.Parse(b.data(), b.size());
    if (da.HasParseError() || db.HasParseError()) {
        return "a document that is not JSON";
    }
    // The checksum differs whenever the content does: the content tells where.
    if (da.IsObject() && db.IsObject() && da.HasMember("content") && db.HasMember("content")) {
        if (auto found = difference(da["content"], db["content"], "content", nullptr);
            !found.empty()) {
            return found;
        }
    }
    // Reached when the contents agree or one is missing; the walk then covers the rest, such as
    // the checksum.
    const std::string found = difference(da, db, "", nullptr);
    return found.empty() ? "the same values, written differently" : found;
}

}  // namespace nc::soak
