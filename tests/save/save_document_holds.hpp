#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

// Whether one save document says all that another says, and if not, where it does not.
namespace nc::test {

namespace holding {

using Json = rapidjson::Value;

inline bool isTable(const Json& value) {
    return value.IsObject() && value.MemberCount() == 2 && value.HasMember("fields") &&
           value.HasMember("rows");
}

// Whether `whole` says all that `part` says: the same values under the same names, a table's
// columns found by their field names. A later format's document holds its fixture so.
inline ::testing::AssertionResult holds(const Json& whole, const Json& part,
                                        const std::string& where) {
    if (isTable(part) && isTable(whole)) {
        const Json& fields = part["fields"];
        const Json& rows = part["rows"];
        const Json& wholeRows = whole["rows"];
        if (rows.Size() != wholeRows.Size()) {
            return ::testing::AssertionFailure() << where << ": another number of rows";
        }
        for (rapidjson::SizeType f = 0; f < fields.Size(); ++f) {
            const std::string name = fields[f].GetString();
            const Json& wholeFields = whole["fields"];
            rapidjson::SizeType at = 0;
            while (at < wholeFields.Size() && wholeFields[at] != fields[f]) {
                ++at;
            }
            if (at == wholeFields.Size()) {
                return ::testing::AssertionFailure() << where << ": no field " << name;
            }
            for (rapidjson::SizeType r = 0; r < rows.Size(); ++r) {
                const auto result = holds(wholeRows[r][at], rows[r][f],
                                          where + "[" + std::to_string(r) + "]." + name);
                if (!result) {
                    return result;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (part.IsObject() && whole.IsObject()) {
        for (const auto& member : part.GetObject()) {
            const std::string name = member.name.GetString();
            const auto found = whole.FindMember(member.name);
            if (found == whole.MemberEnd()) {
                return ::testing::AssertionFailure() << where << ": no field " << name;
            }
            const auto result = holds(found->value, member.value, where + "." + name);
            if (!result) {
                return result;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (part.IsArray() && whole.IsArray() && part.Size() == whole.Size()) {
        for (rapidjson::SizeType i = 0; i < part.Size(); ++i) {
            const auto result = holds(whole[i], part[i], where + "[" + std::to_string(i) + "]");
            if (!result) {
                return result;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (whole == part) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << where << ": another value";
}

}  // namespace holding

// Whether the content of `document` holds all that the content of `part` says.
inline ::testing::AssertionResult documentHolds(const std::string& document,
                                                const std::string& part) {
    rapidjson::Document whole;
    rapidjson::Document said;
    whole.Parse(document.data(), document.size());
    said.Parse(part.data(), part.size());
    return holding::holds(whole["content"], said["content"], "content");
}

}  // namespace nc::test
