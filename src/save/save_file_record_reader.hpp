/*
 * Fills C++ records from parsed JSON: describe() hands a RecordReader a record's fields by name,
 * and the read overload for the field's type checks and stores the value. readRecord sets up one
 * ReadContext; nested records and table rows get readers of their own over that same context, so
 * they share the path, the building index and the error. The first failure ends the work, as
 * locate then yields no more values and the loops stop. Building references are resolved on the
 * spot, so describe() must present the building table before any field that refers to a building.
 */
#pragma once

#include <rapidjson/document.h>

#include <algorithm>
#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "save/save_file_fields.hpp"
#include "save/save_file_numbers.hpp"
#include "save/save_file_path.hpp"

namespace nc::savefile {

using Json = rapidjson::Value;

// One per readRecord call. The error text doubles as the failure flag, and it keeps the first
// fault with the path as it stood then; later calls of fail change nothing.
struct ReadContext {
    FieldPath path;
    std::string error;
    std::unordered_map<std::string, LbRef> buildings;  // by id, once placedLbs is read

    bool failed() const { return !error.empty(); }
    void fail(const std::string& what) {
        if (!failed()) {
            error = path.text() + ": " + what;
        }
    }
};

// Reads a record's fields from an object by name or from a table row by the table's columns.
// Every field must be there; members that are no field of the record are passed over. Types
// and the ranges of the C++ types are checked here; the rules' own ranges by the checker.
class RecordReader {
  public:
    using Columns = std::vector<rapidjson::SizeType>;

    // `columns`: a table row, whose field i stands at row[columns[i]].
    RecordReader(ReadContext& context, const Json& source, const Columns* columns = nullptr)
        : ctx_(context), source_(source), columns_(columns) {}

    // Range and Since are taken so that the same describe() fits readers, writers and upgraders;
    // neither is looked at here. A field that cannot be located keeps the value it had.
    template <class T>
    void operator()(const char* name, T& field, Range = {}, Since = {}) {
        const Json* value = locate(name);
        if (value == nullptr) {
            return;
        }
        read(*value, field);
    }

    // Each row becomes a shared building that goes into the index as well as the list, so a later
    // reference by id yields the same object and not a copy.
    void buildings(const char* name, std::vector<LbRef>& list) {
        const Json* value = locate(name);
        if (value == nullptr) {
            return;
        }
        readTable<LocalBuilding>(*value, [&](LocalBuilding&& read) {
            auto lb = std::make_shared<LocalBuilding>(std::move(read));
            // try_emplace leaves the map as it is when the id is taken; the failure set here also
            // ends the row loop in readRows.
            if (!ctx_.buildings.try_emplace(lb->id, lb).second) {
                ctx_.fail("the id \"" + lb->id + "\" is also another building's");
                return;
            }
            list.push_back(std::move(lb));
        });
    }

    // The nested reader has no columns, so a record inside a table row is still read as an object
    // by name.
    template <Record R>
    void read(const Json& value, R& record) {
        if (!value.IsObject()) {
            return ctx_.fail("not an object");
        }
        ctx_.path.enter();
        RecordReader fields(ctx_, value);
        describe(fields, record);
        ctx_.path.leave();
        // Every field was found, so more members than fields are unknown ones or a field twice.
        if (!ctx_.failed() && value.MemberCount() > fieldNames<R>().size()) {
            // FindMember gives just one of two members with the same name, so without this the
            // other value would be dropped in silence.
            refuseFieldTwice<R>(value);
        }
    }

  private:
    // Null means that an error is set, from now or from before. In a row, position_ advances with
    // each call, so describe() must present the fields in the order of fieldNames<R>(), from which
    // the columns were found: with columns {2, 0} the first call takes row[2], the second row[0].
    const Json* locate(const char* name) {
        if (ctx_.failed()) {
            return nullptr;
        }
        ctx_.path.at(name);
        if (columns_ != nullptr) {  // a table row, whose length the table has checked
            return &source_[(*columns_)[position_++]];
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
        // The parser makes a double of any number with a fraction or exponent, so 3.0 is refused
        // here although its value is whole.
        if (!value.IsNumber() || value.IsDouble()) {
            return ctx_.fail("not a whole number");
        }
        constexpr auto lo = std::numeric_limits<T>::min();
        constexpr auto hi = std::numeric_limits<T>::max();
        // IsInt64 comes first because GetInt64 may only be called when it holds. For a
        // std::uint8_t, 255 passes and 256 is reported as outside 0..255.
        if (!value.IsInt64() || value.GetInt64() < lo || value.GetInt64() > hi) {
            return ctx_.fail("a number outside " + std::to_string(lo) + ".." + std::to_string(hi));
        }
        number = static_cast<T>(value.GetInt64());
    }

    // Whole numbers are accepted too, so 100 reads the same as 100.0.
    void read(const Json& value, float& number) {
        if (!value.IsNumber()) {
            return ctx_.fail("not a number");
        }
        if (!nearestFloat(value.GetDouble(), number)) {
            return ctx_.fail("a number too large");
        }
    }

    // Only the range of int is checked, so a number that matches no enumerator gets past this
    // point.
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

    // Null stands for no building. An id has to be in the index already, so a reference read ahead
    // of its building fails.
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

    // The list is sized first and filled in place, which replaces earlier contents; after a
    // failure the remaining elements are left unread.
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

    // Rows are appended, so unlike readArray this keeps whatever the list held before.
    template <Record R>
    void read(const Json& value, std::vector<R>& list) {
        readTable<R>(value, [&](R&& record) { list.push_back(std::move(record)); });
    }

    // A table: the names of R's fields, then rows of as many values.
    template <Record R, class Add>
    void readTable(const Json& value, Add add) {
        // The path level is entered and left out here so that the early returns in readRows cannot
        // leave it unbalanced.
        ctx_.path.enter();
        readRows<R>(value, add);
        ctx_.path.leave();
    }
    template <Record R, class Add>
    void readRows(const Json& value, Add& add) {
        // Exactly two members with both names present rules out an extra member and a repeated
        // one.
        if (!value.IsObject() || value.MemberCount() != 2 || !value.HasMember("fields") ||
            !value.HasMember("rows")) {
            return ctx_.fail("not a table of fields and rows");
        }
        const Json& fields = value["fields"];
        Columns columns;
        if (!findColumns(fields, fieldNames<R>(), columns)) {
            return;
        }
        const Json& rows = value["rows"];
        if (!rows.IsArray()) {
            return ctx_.fail("the table's rows are not a list");
        }
        for (rapidjson::SizeType i = 0; i < rows.Size() && !ctx_.failed(); ++i) {
            ctx_.path.enterElement(i);
            const Json& row = rows[i];
            // The length is compared with all the columns, unknown ones included. This is what
            // keeps row[columns[i]] in bounds when locate reads without a check.
            if (!row.IsArray() || row.Size() != fields.Size()) {
                ctx_.fail("not a row of " + std::to_string(fields.Size()) + " values");
            } else {
                R record;
                RecordReader values(ctx_, row, &columns);
                describe(values, record);
                if (!ctx_.failed()) {
                    ctx_.path.at(nullptr);  // what add finds is about the whole row
                    add(std::move(record));
                }
            }
            ctx_.path.leave();
        }
    }

    // Where each of the record's fields stands in the table's rows, by the names the table
    // gives, in whatever order.
    bool findColumns(const Json& fields, const std::vector<const char*>& names, Columns& columns) {
        // No index can equal this marker, since an index is below a size of the same type.
        constexpr auto absent = std::numeric_limits<rapidjson::SizeType>::max();
        if (!fields.IsArray()) {
            ctx_.fail("the table's fields are not a list");
            return false;
        }
        // Result i belongs to names[i]. With names {a, b} and a table giving ["b", "x", "a"],
        // columns becomes {2, 0}, and the unknown x is skipped.
        columns.assign(names.size(), absent);
        for (rapidjson::SizeType i = 0; i < fields.Size(); ++i) {
            if (!fields[i].IsString()) {
                ctx_.fail("the table's fields are not all names");
                return false;
            }
            const std::string_view name(fields[i].GetString(), fields[i].GetStringLength());
            const auto known = std::find(names.begin(), names.end(), name);
            if (known == names.end()) {
                continue;
            }
            auto& column = columns[static_cast<std::size_t>(known - names.begin())];
            if (column != absent) {
                ctx_.fail("the field \"" + std::string(name) + "\" is given twice");
                return false;
            }
            column = i;
        }
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (columns[k] == absent) {
                ctx_.fail("the table has no field \"" + std::string(names[k]) + "\"");
                return false;
            }
        }
        return true;
    }

    // Finding no repeated field is no error: the surplus members are then unknown ones, which are
    // allowed.
    template <Record R>
    void refuseFieldTwice(const Json& object) {
        for (const char* name : fieldNames<R>()) {
            int count = 0;
            for (const auto& member : object.GetObject()) {
                count += std::string_view(member.name.GetString(), member.name.GetStringLength()) ==
                         name;
            }
            if (count > 1) {
                return ctx_.fail("the field \"" + std::string(name) + "\" is given twice");
            }
        }
    }

    // Context, source and columns are borrowed and must outlive the reader.
    ReadContext& ctx_;
    const Json& source_;
    const Columns* columns_;
    rapidjson::SizeType position_ = 0;
};

// Reads `record` whole from `value`, an object of its fields; false, and where and what is wrong
// in `error`, when it cannot.
template <Record R>
bool readRecord(const Json& value, R& record, std::string& error) {
    // On failure the record may be partly filled, so the caller should discard it. The error
    // argument is written only then.
    ReadContext context;
    RecordReader(context, value).read(value, record);
    if (context.failed()) {
        error = std::move(context.error);
        return false;
    }
    return true;
}

}  // namespace nc::savefile
