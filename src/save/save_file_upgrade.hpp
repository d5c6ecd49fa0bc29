#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>
#include <vector>

#include "save/save_file_fields.hpp"
#include "save/save_file_record_writer.hpp"

namespace nc::savefile {

using Json = rapidjson::Value;
using JsonAllocator = rapidjson::Document::AllocatorType;

// A field's value in a new record, as the writer writes it.
template <class T>
Json defaultValue(const char* name, const T& sample, JsonAllocator& allocator) {
    std::string text;
    {
        JsonText out(text);
        RecordWriter<false>{out}(name, sample);
    }
    rapidjson::Document parsed;
    parsed.Parse(text.data(), text.size());
    return Json(parsed, allocator);
}

template <Record R>
void upgradeObject(Json& object, int version, JsonAllocator& allocator);
template <Record R>
void upgradeTable(Json& table, int version, JsonAllocator& allocator);

// A field that the older version had already: records inside it may have gained fields.
template <class T>
void upgradeInside(Json&, const T&, int, JsonAllocator&) {}
template <Record R>
void upgradeInside(Json& value, const R&, int version, JsonAllocator& allocator) {
    upgradeObject<R>(value, version, allocator);
}
template <Record R>
void upgradeInside(Json& value, const std::vector<R>&, int version, JsonAllocator& allocator) {
    upgradeTable<R>(value, version, allocator);
}

// Gives a record, an object of its fields by name, the fields that `version` brought. A field of
// that name that the object holds already is none of the older version's, and is replaced.
// Members are reached by name: clang takes rapidjson's mutable member iterators as ambiguous to
// compare under C++20.
class ObjectUpgrader {
  public:
    ObjectUpgrader(Json& object, int version, JsonAllocator& allocator)
        : object_(object), version_(version), allocator_(allocator) {}

    template <class T>
    void operator()(const char* name, const T& sample, Range = {}, Since since = {}) {
        if (since.version == version_) {
            Json value = defaultValue(name, sample, allocator_);
            if (object_.HasMember(name)) {
                object_[name] = value;
            } else {
                object_.AddMember(rapidjson::StringRef(name), value, allocator_);
            }
        } else if (since.version < version_) {
            if (object_.HasMember(name)) {
                upgradeInside(object_[name], sample, version_, allocator_);
            }
        }
    }

    void buildings(const char* name, const std::vector<LbRef>&) {
        if (object_.HasMember(name)) {
            upgradeTable<LocalBuilding>(object_[name], version_, allocator_);
        }
    }

  private:
    Json& object_;
    int version_;
    JsonAllocator& allocator_;
};

// Gives a table of records the columns that `version` brought, each row its field's default.
// A row of the wrong length keeps its fault, for the reader to name.
class ColumnUpgrader {
  public:
    ColumnUpgrader(Json& fields, Json& rows, int version, JsonAllocator& allocator)
        : fields_(fields), rows_(rows), version_(version), allocator_(allocator) {}

    template <class T>
    void operator()(const char* name, const T& sample, Range = {}, Since since = {}) {
        if (since.version > version_) {
            return;
        }
        const auto width = fields_.Size();
        const auto column = find(name);
        if (since.version == version_) {
            const Json value = defaultValue(name, sample, allocator_);
            if (column == width) {
                fields_.PushBack(rapidjson::StringRef(name), allocator_);
            }
            for (auto& row : rows_.GetArray()) {
                if (row.IsArray() && column == width) {
                    row.PushBack(Json(value, allocator_), allocator_);
                } else if (row.IsArray() && row.Size() == width) {
                    row[column].CopyFrom(value, allocator_);
                }
            }
        } else if (column != width) {
            for (auto& row : rows_.GetArray()) {
                if (row.IsArray() && row.Size() == width) {
                    upgradeInside(row[column], sample, version_, allocator_);
                }
            }
        }
    }

  private:
    // The column of the field `name`, or the table's width when it has none.
    rapidjson::SizeType find(std::string_view name) const {
        rapidjson::SizeType i = 0;
        for (; i < fields_.Size(); ++i) {
            if (fields_[i].IsString() &&
                std::string_view(fields_[i].GetString(), fields_[i].GetStringLength()) == name) {
                break;
            }
        }
        return i;
    }

    Json& fields_;
    Json& rows_;
    int version_;
    JsonAllocator& allocator_;
};

template <Record R>
void upgradeObject(Json& object, int version, JsonAllocator& allocator) {
    if (!object.IsObject()) {
        return;
    }
    ObjectUpgrader upgrader(object, version, allocator);
    const R sample{};
    describe(upgrader, sample);
}

template <Record R>
void upgradeTable(Json& table, int version, JsonAllocator& allocator) {
    if (!table.IsObject() || !table.HasMember("fields") || !table.HasMember("rows") ||
        !table["fields"].IsArray() || !table["rows"].IsArray()) {
        return;
    }
    ColumnUpgrader upgrader(table["fields"], table["rows"], version, allocator);
    const R sample{};
    describe(upgrader, sample);
}

// One step of a record: turns `record`, written in format `fromVersion` as an object of its
// fields, into the record of the next version, each field that version brought holding the
// record's own default. What is not as its version has it (a missing field, a row too short) is
// left for the reader to refuse.
template <Record R>
void upgradeRecord(Json& record, int fromVersion, JsonAllocator& allocator) {
    upgradeObject<R>(record, fromVersion + 1, allocator);
}

// One step of a save document whose header the reader has checked: from format `fromVersion`
// to the next, its content and its version alike. A version that changes more than it adds (a
// field renamed, a unit changed) converts the content here, after the new fields are in.
void upgrade(rapidjson::Document& document, int fromVersion);

}  // namespace nc::savefile
