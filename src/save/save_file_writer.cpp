// The save document, format version 1:
//
//   {"format":"nilecrest-save","version":1,"checksum":"<16 hex digits>","content":{...}}
//
// `content` holds the SaveData fields in their declaration order, each under its own name. A
// record is an object of its fields by name, in declaration order. A list of records is a table
// that names the fields once and then gives one row of values per record, in the same order:
//
//   {"fields":["id","type",...],"rows":[["12 40",3,...],["14 40",6,...]]}
//
// Whole numbers and enumerations are JSON integers, floats JSON numbers, flags true/false. Every
// building is written in full once, as a row of placedLbs; wherever else a building appears
// (workerPrioList, earthQuakeBlds, a city's trade station, a fire spot) it is written as its id,
// null for none. The checksum is taken over the content's text exactly as it stands in the
// file, from just after "content": to the document's closing brace; the content is written
// compact, with no white space, and comes last.

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

#include "save/save_file_document.hpp"
#include "save/save_file_fields.hpp"
#include "save/save_file_numbers.hpp"

namespace nc {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

rapidjson::SizeType jsonSize(std::size_t n) {
    return static_cast<rapidjson::SizeType>(n);
}

// Catches the one number of a text, as the document reader would see it.
struct NumberCatcher : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, NumberCatcher> {
    double value = 0;
    bool Default() { return false; }
    bool Int(int n) { return set(n); }
    bool Uint(unsigned n) { return set(n); }
    bool Int64(std::int64_t n) { return set(static_cast<double>(n)); }
    bool Uint64(std::uint64_t n) { return set(static_cast<double>(n)); }
    bool Double(double d) { return set(d); }
    bool set(double d) {
        value = d;
        return true;
    }
};

bool readsBackAs(const char* text, std::size_t size, float number) {
    rapidjson::MemoryStream in(text, size);
    rapidjson::Reader reader;
    NumberCatcher caught;
    float read = 0;
    return !reader.Parse(in, caught).IsError() && savefile::nearestFloat(caught.value, read) &&
           std::bit_cast<std::uint32_t>(read) == std::bit_cast<std::uint32_t>(number);
}

// A float as a JSON number that always reads as a real number ("100.0", "-0.0"): the shortest
// text of the float, or the shortest of its exact value as a double.
std::size_t floatText(char (&text)[40], float number, bool exact) {
    char* end = exact ? std::to_chars(text, text + 36, static_cast<double>(number)).ptr
                      : std::to_chars(text, text + 36, number).ptr;
    if (std::find_if(text, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        *end++ = '.';
        *end++ = '0';
    }
    return static_cast<std::size_t>(end - text);
}

// Writes a record's fields, by name inside an object or by position inside a table row.
class RecordWriter {
  public:
    RecordWriter(JsonWriter& out, bool named) : out_(out), named_(named) {}

    template <class T>
    void operator()(const char* name, const T& value, savefile::Range = {}) {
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

    template <savefile::Record R>
    void write(const R& record) {
        out_.StartObject();
        RecordWriter fields(out_, true);
        savefile::describe(fields, record);
        out_.EndObject();
    }

  private:
    void key(const char* name) {
        if (named_) {
            out_.Key(name);
        }
    }

    void write(bool flag) { out_.Bool(flag); }
    // A float goes out in its shortest decimal form ("0.95", not "0.949999988079071") when the
    // reader's number parsing gives back this very float, else as its exact value.
    void write(float number) {
        char text[40];
        std::size_t size = floatText(text, number, false);
        if (!readsBackAs(text, size, number)) {
            size = floatText(text, number, true);
        }
        out_.RawValue(text, size, rapidjson::kNumberType);
    }
    template <std::integral T>
    void write(T number) {
        out_.Int(number);
    }
    template <class E>
    requires std::is_enum_v<E>
    void write(E value) { out_.Int(static_cast<int>(value)); }
    void write(const std::string& text) { out_.String(text.data(), jsonSize(text.size())); }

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

    template <savefile::Record R>
    void write(const std::vector<R>& list) {
        beginTable<R>();
        for (const auto& record : list) {
            row(record);
        }
        endTable();
    }

    template <savefile::Record R>
    void beginTable() {
        out_.StartObject();
        out_.Key("fields");
        out_.StartArray();
        for (const char* name : savefile::fieldNames<R>()) {
            out_.String(name);
        }
        out_.EndArray();
        out_.Key("rows");
        out_.StartArray();
    }
    template <savefile::Record R>
    void row(const R& record) {
        out_.StartArray();
        RecordWriter values(out_, false);
        savefile::describe(values, record);
        out_.EndArray();
    }
    void endTable() {
        out_.EndArray();
        out_.EndObject();
    }

    JsonWriter& out_;
    bool named_;
};

}  // namespace

bool writeSaveDocument(const SaveData& data, std::string& document, std::string& error) {
    if (std::string fault = checkSaveData(data); !fault.empty()) {
        error = "the game state cannot be saved: " + fault;
        return false;
    }
    rapidjson::StringBuffer content;
    content.Reserve(64 * 1024);
    JsonWriter out(content);
    RecordWriter(out, false).write(data);

    const std::string_view text(content.GetString(), content.GetSize());
    document.clear();
    document.reserve(text.size() + 96);
    document += "{\"format\":\"";
    document += saveFormatName;
    document += "\",\"version\":";
    document += std::to_string(saveFormatVersion);
    document += ",\"checksum\":\"";
    document += saveContentChecksum(text);
    document += "\",\"content\":";
    document += text;
    document += '}';
    return true;
}

}  // namespace nc
