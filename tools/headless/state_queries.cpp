/*
 * Implements the dump and expect commands on top of a state document built afresh for each call.
 * Both find their value through at() and print it with toJson. Failures leave as exceptions:
 * ScriptError for a malformed request, or for a dump of something absent, and ExpectFailed when
 * the state differs from what was expected.
 */
#include "state_queries.hpp"

#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <ostream>

#include "driver.hpp"
#include "state_document.hpp"

namespace nc::headless {

namespace {

// Throws for malformed pointers, such as "time" without its leading slash, and returns null when a
// valid one leads nowhere. The result points into doc, so doc must outlive it.
const rapidjson::Value* at(const rapidjson::Document& doc, const std::string& pointer) {
    const rapidjson::Pointer p(pointer.c_str(), pointer.size());
    if (!p.IsValid()) {
        throw ScriptError("\"" + pointer + "\" is not a JSON pointer");
    }
    return p.Get(doc);
}

// Two numbers compare as doubles, so the literal 12 matches a stored 12.0. Everything else goes by
// RapidJSON's own equality.
bool sameValue(const rapidjson::Value& a, const rapidjson::Value& b) {
    if (a.IsNumber() && b.IsNumber()) {
        return a.GetDouble() == b.GetDouble();
    }
    return a == b;
}

}  // namespace

std::string toJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

void Driver::dump(const CommandArguments& args) {
    rapidjson::Document doc;
    buildStateDocument(doc);
    if (args.words.empty()) {
        out_ << toJson(doc) << "\n";
        return;
    }
    const auto* value = at(doc, args.words[0]);
    if (!value) {
        throw ScriptError("the state document has nothing at " + args.words[0]);
    }
    out_ << toJson(*value) << "\n";
}

void Driver::expect(const CommandArguments& args) {
    const std::string& pointer = args.words[0];
    const std::string& literal = args.words[1];
    // A quoted value is a text; anything else is a JSON literal (12, -2000, true, null).
    rapidjson::Document wanted;
    std::string shown = literal;
    // The quoted flags run parallel to the words. A quoted "12" becomes a text and so does not
    // match the number 12; serializing it again puts the quotes back into the failure message.
    if (args.quoted[1]) {
        wanted.SetString(literal.c_str(), static_cast<rapidjson::SizeType>(literal.size()),
                         wanted.GetAllocator());
        shown = toJson(wanted);
    } else {
        wanted.Parse(literal.c_str(), literal.size());
        if (wanted.HasParseError()) {
            throw ScriptError("\"" + literal + "\" is not a JSON literal");
        }
    }
    rapidjson::Document doc;
    buildStateDocument(doc);
    const auto* actual = at(doc, pointer);
    // An absent value fails even when null is expected, since at() then returns no value at all
    // instead of a JSON null.
    if (actual && sameValue(*actual, wanted)) {
        return;
    }
    throw ExpectFailed(pointer + " is " + (actual ? toJson(*actual) : std::string("missing")) +
                       ", expected " + shown);
}

}  // namespace nc::headless
