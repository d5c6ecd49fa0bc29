#pragma once

// The state document's parts are described like the records inside them (record_visitors.hpp),
// each at its JSON pointer: StateWriter builds the document from the description, StateLister
// names each part's fields for --help. Inner is the visitor a part's records are walked with.

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "json_builder.hpp"
#include "record_visitors.hpp"

namespace nc::headless {

class StateWriter {
  public:
    using Inner = RecordWriter;

    explicit StateWriter(rapidjson::Document& doc) : doc_(doc) {}

    // A part that is a record whose fields read the game themselves.
    template <class Describe>
    void record(const char* pointer, Describe describe, const char* = "") {
        JsonObject fields(doc_.GetAllocator());
        RecordWriter writer(fields);
        describe(writer);
        set(pointer, fields.take());
    }

    // A part that is a list of records.
    template <class Read, class Describe>
    void list(const char* pointer, Read read, Describe describe, const char* = "") {
        set(pointer, RecordWriter::listValue(read(), describe, doc_.GetAllocator()));
    }

    // A part that is a plain value: a text, or a list of texts.
    template <class Read>
    void value(const char* pointer, Read read, const char*) {
        set(pointer, jsonValue(read(), doc_.GetAllocator()));
    }

    // A part built whole by a writer of its own, whose field names are given for --help.
    void built(const char* pointer, rapidjson::Value (*build)(JsonAllocator&), const std::string&,
               const char* = "") {
        set(pointer, build(doc_.GetAllocator()));
    }

  private:
    void set(const char* pointer, rapidjson::Value value);

    rapidjson::Document& doc_;
};

class StateLister {
  public:
    using Inner = FieldLister;

    struct Part {
        std::string pointer;
        std::string fields;
        std::string note;
    };

    template <class Describe>
    void record(const char* pointer, Describe describe, const char* note = "") {
        FieldLister inner;
        describe(inner);
        parts_.push_back({pointer, inner.text(), note});
    }

    template <class Read, class Describe>
    void list(const char* pointer, const Read&, Describe describe, const char* note = "") {
        parts_.push_back({pointer, FieldLister::listFields<Read>(describe), note});
    }

    template <class Read>
    void value(const char* pointer, const Read&, const char* note) {
        parts_.push_back({pointer, "", note});
    }

    void built(const char* pointer, rapidjson::Value (*)(JsonAllocator&), const std::string& fields,
               const char* note = "") {
        parts_.push_back({pointer, fields, note});
    }

    const std::vector<Part>& parts() const { return parts_; }

  private:
    std::vector<Part> parts_;
};

}  // namespace nc::headless
