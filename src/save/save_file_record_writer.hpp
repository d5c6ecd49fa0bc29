/*
 * Writes records as JSON into a JsonText, with describe() presenting the fields and the write
 * overloads choosing the form by type. RecordWriter<true> puts a name before each value, for
 * objects; RecordWriter<false> writes bare values, for table rows. A table's names come from
 * fieldNames<R>() and its rows from describe(), so both must give the same fields in the same
 * order.
 */
#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "save/save_file_fields.hpp"
#include "save/save_file_json_text.hpp"

namespace nc::savefile {

// A float as a JSON number that reads back as this very float.
void writeFloat(JsonText& out, float number);

// Writes a record's fields, by name inside an object or by position inside a table row.
template <bool named>
class RecordWriter {
  public:
    explicit RecordWriter(JsonText& out) : out_(out) {}

    template <class T>
    void operator()(const char* name, const T& value, Range = {}, Since = {}) {
        key(name);
        write(value);
    }

    // Writes each building in full, where write(const LbRef&) gives only its id. The list must
    // hold no null, as each entry is dereferenced.
    void buildings(const char* name, const std::vector<LbRef>& list) {
        key(name);
        beginTable<LocalBuilding>();
        for (const auto& lb : list) {
            row(*lb);
        }
        endTable();
    }

    // Switches to named fields whatever this writer's own mode, so a record inside a row is still
    // an object.
    template <Record R>
    void write(const R& record) {
        out_.startObject();
        RecordWriter<true> fields(out_);
        describe(fields, record);
        out_.endObject();
    }

  private:
    void key(const char* name) {
        if constexpr (named) {
            out_.key(name);
        }
    }

    void write(bool flag) { out_.boolean(flag); }
    void write(float number) { writeFloat(out_, number); }
    // The value must fit an int, the type it is passed on as.
    template <std::integral T>
    void write(T number) {
        out_.integer(static_cast<int>(number));
    }
    template <class E>
    requires std::is_enum_v<E>
    void write(E value) { out_.integer(static_cast<int>(value)); }
    void write(const std::string& text) { out_.string(text); }

    void write(const LbRef& lb) {
        if (lb) {
            write(lb->id);
        } else {
            out_.null();
        }
    }
    void write(const std::vector<LbRef>& list) {
        out_.startArray();
        for (const auto& lb : list) {
            write(lb);
        }
        out_.endArray();
    }
    void write(const std::vector<std::uint8_t>& bytes) {
        out_.startArray();
        for (const auto b : bytes) {
            out_.integer(b);
        }
        out_.endArray();
    }

    // An empty list still gets its field names, followed by empty rows.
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
        out_.startObject();
        out_.key("fields");
        out_.startArray();
        for (const char* name : fieldNames<R>()) {
            out_.string(name);
        }
        out_.endArray();
        out_.key("rows");
        out_.startArray();
    }
    template <Record R>
    void row(const R& record) {
        out_.startArray();
        RecordWriter<false> values(out_);
        describe(values, record);
        out_.endArray();
    }
    // Closes the rows and then the table, the two levels that beginTable leaves open.
    void endTable() {
        out_.endArray();
        out_.endObject();
    }

    JsonText& out_;
};

}  // namespace nc::savefile
