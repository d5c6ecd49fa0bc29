#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <unordered_map>

#include "save/save_file_document.hpp"
#include "save/save_file_fields.hpp"
#include "save/save_file_numbers.hpp"
#include "save/save_file_path.hpp"

namespace nc {
namespace {

using Json = rapidjson::Value;

struct ReadContext {
    savefile::FieldPath path;
    std::string error;
    std::unordered_map<std::string, LbRef> buildings;  // by id, once placedLbs is read

    bool failed() const { return !error.empty(); }
    void fail(const std::string& what) {
        if (!failed()) {
            error = path.text() + ": " + what;
        }
    }
};

// Reads a record's fields from an object by name or from a table row by position. Types and the
// ranges of the C++ types are checked here; the rules' own ranges by checkSaveData afterwards.
class RecordReader {
  public:
    RecordReader(ReadContext& context, const Json& source) : ctx_(context), source_(source) {}

    template <class T>
    void operator()(const char* name, T& field, savefile::Range = {}) {
        const Json* value = locate(name);
        if (value == nullptr) {
            return;
        }
        read(*value, field);
    }

    void buildings(const char* name, std::vector<LbRef>& list) {
        const Json* value = locate(name);
        if (value == nullptr) {
            return;
        }
        readTable<LocalBuilding>(*value, [&](LocalBuilding&& read) {
            auto lb = std::make_shared<LocalBuilding>(std::move(read));
            if (!ctx_.buildings.try_emplace(lb->id, lb).second) {
                ctx_.fail("the id \"" + lb->id + "\" is also another building's");
                return;
            }
            list.push_back(std::move(lb));
        });
    }

    template <savefile::Record R>
    void read(const Json& value, R& record) {
        if (!value.IsObject()) {
            return ctx_.fail("not an object");
        }
        ctx_.path.enter();
        RecordReader fields(ctx_, value);
        savefile::describe(fields, record);
        ctx_.path.leave();
        if (!ctx_.failed() && value.MemberCount() != savefile::fieldNames<R>().size()) {
            ctx_.fail(strayMember<R>(value));
        }
    }

  private:
    const Json* locate(const char* name) {
        if (ctx_.failed()) {
            return nullptr;
        }
        ctx_.path.at(name);
        if (source_.IsArray()) {  // a table row, whose length the table has checked
            return &source_[position_++];
        }
        const auto member = source_.FindMember(name);
        if (member == source_.MemberEnd()) {
            ctx_.fail("missing");
            return nullptr;
        }
        return &member->value;
    }

    void read(const Json& value, bool& flag) {
        if (!value.IsBool()) {
            return ctx_.fail("not true or false");
        }
        flag = value.GetBool();
    }

    template <std::integral T>
    void read(const Json& value, T& number) {
        if (!value.IsNumber() || value.IsDouble()) {
            return ctx_.fail("not a whole number");
        }
        constexpr auto lo = std::numeric_limits<T>::min();
        constexpr auto hi = std::numeric_limits<T>::max();
        if (!value.IsInt64() || value.GetInt64() < lo || value.GetInt64() > hi) {
            return ctx_.fail("a number outside " + std::to_string(lo) + ".." + std::to_string(hi));
        }
        number = static_cast<T>(value.GetInt64());
    }

    void read(const Json& value, float& number) {
        if (!value.IsNumber()) {
            return ctx_.fail("not a number");
        }
        if (!savefile::nearestFloat(value.GetDouble(), number)) {
            return ctx_.fail("a number too large");
        }
    }

    template <class E>
    requires std::is_enum_v<E>
    void read(const Json& value, E& kind) {
        int number = 0;
        read(value, number);
        kind = static_cast<E>(number);
    }

    void read(const Json& value, std::string& text) {
        if (!value.IsString()) {
            return ctx_.fail("not a text");
        }
        text.assign(value.GetString(), value.GetStringLength());
    }

    void read(const Json& value, LbRef& lb) {
        if (value.IsNull()) {
            lb.reset();
            return;
        }
        if (!value.IsString()) {
            return ctx_.fail("not a building id");
        }
        const auto found =
            ctx_.buildings.find(std::string(value.GetString(), value.GetStringLength()));
        if (found == ctx_.buildings.end()) {
            return ctx_.fail("names no building of placedLbs (\"" + std::string(value.GetString()) +
                             "\")");
        }
        lb = found->second;
    }

    template <class T>
    void readArray(const Json& value, std::vector<T>& list) {
        if (!value.IsArray()) {
            return ctx_.fail("not a list");
        }
        list.resize(value.Size());
        ctx_.path.enter();
        for (rapidjson::SizeType i = 0; i < value.Size() && !ctx_.failed(); ++i) {
            ctx_.path.enterElement(i);
            read(value[i], list[i]);
            ctx_.path.leave();
        }
        ctx_.path.leave();
    }
    void read(const Json& value, std::vector<LbRef>& list) { readArray(value, list); }
    void read(const Json& value, std::vector<std::uint8_t>& list) { readArray(value, list); }

    template <savefile::Record R>
    void read(const Json& value, std::vector<R>& list) {
        readTable<R>(value, [&](R&& record) { list.push_back(std::move(record)); });
    }

    // A table: exactly the fields of R in order, then rows of as many values.
    template <savefile::Record R, class Add>
    void readTable(const Json& value, Add add) {
        ctx_.path.enter();
        readRows<R>(value, add);
        ctx_.path.leave();
    }
    template <savefile::Record R, class Add>
    void readRows(const Json& value, Add& add) {
        const auto& names = savefile::fieldNames<R>();
        if (!value.IsObject() || value.MemberCount() != 2 || !value.HasMember("fields") ||
            !value.HasMember("rows")) {
            return ctx_.fail("not a table of fields and rows");
        }
        const Json& fields = value["fields"];
        bool sameFields = fields.IsArray() && fields.Size() == names.size();
        for (rapidjson::SizeType i = 0; sameFields && i < fields.Size(); ++i) {
            sameFields =
                fields[i].IsString() &&
                std::string_view(fields[i].GetString(), fields[i].GetStringLength()) == names[i];
        }
        if (!sameFields) {
            return ctx_.fail("the table's fields are not those of this record, in order");
        }
        const Json& rows = value["rows"];
        if (!rows.IsArray()) {
            return ctx_.fail("the table's rows are not a list");
        }
        for (rapidjson::SizeType i = 0; i < rows.Size() && !ctx_.failed(); ++i) {
            ctx_.path.enterElement(i);
            const Json& row = rows[i];
            if (!row.IsArray() || row.Size() != names.size()) {
                ctx_.fail("not a row of " + std::to_string(names.size()) + " values");
            } else {
                R record;
                RecordReader values(ctx_, row);
                savefile::describe(values, record);
                if (!ctx_.failed()) {
                    ctx_.path.at(nullptr);  // what add finds is about the whole row
                    add(std::move(record));
                }
            }
            ctx_.path.leave();
        }
    }

    template <savefile::Record R>
    static std::string strayMember(const Json& object) {
        const auto& names = savefile::fieldNames<R>();
        for (const auto& member : object.GetObject()) {
            const std::string_view key(member.name.GetString(), member.name.GetStringLength());
            if (std::find(names.begin(), names.end(), key) == names.end()) {
                return "an unknown field \"" + std::string(key) + "\"";
            }
        }
        return "a field given twice";
    }

    ReadContext& ctx_;
    const Json& source_;
    rapidjson::SizeType position_ = 0;
};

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
    if (v != saveFormatVersion) {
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
    ReadContext context;
    SaveData fresh;
    RecordReader(context, doc).read(doc["content"], fresh);
    if (context.failed()) {
        error = std::move(context.error);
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
