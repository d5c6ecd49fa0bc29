#pragma once

// A record of the state document is described once, as a function template over a visitor:
//
//     template <class V>
//     void timeButton(V& v) {
//         v("monthText", [] { return TimeScript::r->timeButton.monthText; });
//     }
//
// Each field gives its name and how it is read from the game. RecordWriter walks a description
// to write the record; FieldLister walks the same description to name its fields for --help,
// reading nothing, so that it runs without a game.

#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "json_builder.hpp"

namespace nc::headless {

class RecordWriter {
  public:
    explicit RecordWriter(JsonObject& out) : out_(out) {}

    // A field that is a number, flag, text, colour, point or a list of them.
    template <class Read>
    void operator()(const char* name, Read read) {
        out_.add(name, read());
    }

    // A field that is a record of its own, whose fields describe(visitor, record) gives.
    template <class Read, class Describe>
    void record(const char* name, Read read, Describe describe) {
        out_.add(name, recordValue(read(), describe, out_.allocator()));
    }

    // A field that is a list of such records; the order is for --help.
    template <class Read, class Describe>
    void list(const char* name, Read read, Describe describe, const char* = "") {
        out_.add(name, listValue(read(), describe, out_.allocator()));
    }

    // A record whose fields read the game themselves (a panel); the note is for --help.
    template <class Describe>
    void panel(const char* name, Describe describe, const char* = "") {
        JsonObject fields(out_.allocator());
        RecordWriter inner(fields);
        describe(inner);
        out_.add(name, fields);
    }

    template <class Record, class Describe>
    static rapidjson::Value recordValue(const Record& record, Describe describe,
                                        JsonAllocator& alloc) {
        JsonObject fields(alloc);
        RecordWriter inner(fields);
        describe(inner, record);
        return fields.take();
    }

    template <class List, class Describe>
    static rapidjson::Value listValue(const List& list, Describe describe, JsonAllocator& alloc) {
        rapidjson::Value items(rapidjson::kArrayType);
        for (const auto& item : list) {
            items.PushBack(recordValue(item, describe, alloc), alloc);
        }
        return items;
    }

  private:
    JsonObject& out_;
};

class FieldLister {
  public:
    struct Panel {
        std::string name;
        std::string fields;  // "shown expandButton extraTaxButton (text tint interactable) ..."
        std::string note;
    };

    template <class Read>
    void operator()(const char* name, const Read&) {
        fields_.push_back({name, ""});
    }

    template <class Read, class Describe>
    void record(const char* name, const Read&, Describe describe) {
        fields_.push_back(
            {name, fieldsOf<std::remove_cvref_t<std::invoke_result_t<Read>>>(describe)});
    }

    template <class Read, class Describe>
    void list(const char* name, const Read&, Describe describe, const char* order = "") {
        std::string inner = listFields<Read>(describe);
        if (*order) {
            inner += std::string(", ") + order;
        }
        fields_.push_back({name, std::move(inner)});
    }

    template <class Describe>
    void panel(const char* name, Describe describe, const char* note = "") {
        FieldLister inner;
        describe(inner);
        panels_.push_back({name, inner.text(), note});
    }

    // The fields named so far; a run of records with the same fields names them once.
    std::string text() const;
    const std::vector<Panel>& panels() const { return panels_; }

    // A record's fields, listed from a record that has the type's defaults.
    template <class Record, class Describe>
    static std::string fieldsOf(Describe describe) {
        FieldLister inner;
        describe(inner, Record{});
        return inner.text();
    }

    // The fields of the records in the list that read() returns.
    template <class Read, class Describe>
    static std::string listFields(Describe describe) {
        using List = std::remove_cvref_t<std::invoke_result_t<Read>>;
        return fieldsOf<std::ranges::range_value_t<List>>(describe);
    }

  private:
    struct Field {
        std::string name;
        std::string inner;  // the fields of a record or of a list's records
    };

    std::vector<Field> fields_;
    std::vector<Panel> panels_;
};

}  // namespace nc::headless
