#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "save/save_file_fields.hpp"

namespace nc::savefile {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// A float as a JSON number that reads back as this very float.
void writeFloat(JsonWriter& out, float number);

// Writes a record's fields, by name inside an object or by position inside a table row.
class RecordWriter {
  public:
    RecordWriter(JsonWriter& out, bool named) : out_(out), named_(named) {}

    template <class T>
    void operator()(const char* name, const T& value, Range = {}, Since = {}) {
        key(name);
        write(value);
    }

    void buildings(const char* name, const std::vector<LbRef>& list) {
        key(name);
        beginTable<LocalBuilding>();
        for (const auto& lb : list) {
            row(*lb);
        }
        endTable();
    }

    template <Record R>
    void write(const R& record) {
        out_.StartObject();
        RecordWriter fields(out_, true);
        describe(fields, record);
        out_.EndObject();
    }

  private:
    void key(const char* name) {
        if (named_) {
            out_.Key(name);
        }
    }

    void write(bool flag) { out_.Bool(flag); }
    void write(float number) { writeFloat(out_, number); }
    template <std::integral T>
    void write(T number) {
        out_.Int(number);
    }
    template <class E>
    requires std::is_enum_v<E>
    void write(E value) { out_.Int(static_cast<int>(value)); }
    void write(const std::string& text) {
        out_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }

    void write(const LbRef& lb) {
        if (lb) {
            write(lb->id);
        } else {
            out_.Null();
        }
    }
    void write(const std::vector<LbRef>& list) {
        out_.StartArray();
        for (const auto& lb : list) {
            write(lb);
        }
        out_.EndArray();
    }
    void write(const std::vector<std::uint8_t>& bytes) {
        out_.StartArray();
        for (const auto b : bytes) {
            out_.Int(b);
        }
        out_.EndArray();
    }

    template <Record R>
    void write(const std::vector<R>& list) {
        beginTable<R>();
        for (const auto& record : list) {
            row(record);
        }
        endTable();
    }

    template <Record R>
    void beginTable() {
        out_.StartObject();
        out_.Key("fields");
        out_.StartArray();
        for (const char* name : fieldNames<R>()) {
            out_.String(name);
        }
        out_.EndArray();
        out_.Key("rows");
        out_.StartArray();
    }
    template <Record R>
    void row(const R& record) {
        out_.StartArray();
        RecordWriter values(out_, false);
        describe(values, record);
        out_.EndArray();
    }
    void endTable() {
        out_.EndArray();
        out_.EndObject();
    }

    JsonWriter& out_;
    bool named_;
};

}  // namespace nc::savefile
