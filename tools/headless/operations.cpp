/*
 * Keeps the table of named operations and runs them from text arguments. OperationRegistry::add
 * turns a signature into parameter names and kinds, and call checks the arguments against those
 * before it wraps them in Args and runs the stored function. Args then converts the same text
 * again on demand, without reporting errors, so it depends on the check made by call. The helpers
 * at the end spell results as JSON.
 */
#include "operations.hpp"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace nc::headless {

namespace {

const char* kindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::integer:
            return "int";
        case ArgKind::byte:
            return "uint8";
        case ArgKind::signedByte:
            return "int8";
        case ArgKind::real:
            return "float";
        case ArgKind::boolean:
            return "bool";
        case ArgKind::text:
            return "string";
    }
    return "?";
}

// Picks the article for the error text by sound: "an int" and "an int8", but "a uint8".
const char* article(ArgKind kind) {
    return kind == ArgKind::integer || kind == ArgKind::signedByte ? "an" : "a";
}

// The inverse of kindName, for the kinds written in signatures. An unknown kind is a mistake in
// the registering code and not in a script, hence std::logic_error and not ScriptError.
ArgKind kindOf(const std::string& name) {
    if (name == "int")
        return ArgKind::integer;
    if (name == "uint8")
        return ArgKind::byte;
    if (name == "int8")
        return ArgKind::signedByte;
    if (name == "float")
        return ArgKind::real;
    if (name == "bool")
        return ArgKind::boolean;
    if (name == "string")
        return ArgKind::text;
    throw std::logic_error("unknown parameter kind " + name);
}

// The values a number kind holds, for the error about a number outside them.
std::string rangeOf(ArgKind kind) {
    switch (kind) {
        case ArgKind::integer:
            return " from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                   std::to_string(std::numeric_limits<int>::max());
        case ArgKind::byte:
            return " from 0 to 255";
        case ArgKind::signedByte:
            return " from -128 to 127";
        case ArgKind::real:
            return " of at most 3.4e38 either way";
        case ArgKind::boolean:
        case ArgKind::text:
            break;
    }
    return "";
}

// Tells a number that doesn't fit from text that is no number, so that call can add the allowed
// range to its message. "1e999" overflows a double but still counts as a number; "12abc" doesn't,
// because the parse stops before the end.
bool isNumber(const std::string& raw) {
    double value = 0;
    const auto end = raw.data() + raw.size();
    const auto [ptr, ec] = std::from_chars(raw.data(), end, value);
    return ptr == end && (ec == std::errc() || ec == std::errc::result_out_of_range);
}

// Accepts an argument only if the whole text is used up, so "", "+5", " 5" and "5x" all fail as an
// integer. Any text passes as a string, even an empty one.
bool parsesAs(ArgKind kind, const std::string& raw) {
    switch (kind) {
        case ArgKind::integer:
        case ArgKind::byte:
        case ArgKind::signedByte: {
            int value = 0;
            const auto end = raw.data() + raw.size();
            const auto [ptr, ec] = std::from_chars(raw.data(), end, value);
            // The small kinds are parsed as int and then limited here, since Args::byte and
            // Args::signedByte simply cast. Without the limit, 300 would reach an operation as the
            // byte 44.
            const bool fits =
                kind == ArgKind::integer ||
                (kind == ArgKind::byte && value >= 0 && value <= UINT8_MAX) ||
                (kind == ArgKind::signedByte && value >= INT8_MIN && value <= INT8_MAX);
            return ec == std::errc() && ptr == end && fits;
        }
        case ArgKind::real: {
            double value = 0;
            const auto end = raw.data() + raw.size();
            const auto [ptr, ec] = std::from_chars(raw.data(), end, value);
            // The limit is that of float, although the value is parsed as double. It also turns
            // away "inf" and "nan", which from_chars accepts: infinity is above the limit, and a
            // comparison with NaN is false.
            return ec == std::errc() && ptr == end &&
                   std::abs(value) <= std::numeric_limits<float>::max();
        }
        case ArgKind::boolean:
            return raw == "true" || raw == "false";
        case ArgKind::text:
            return true;
    }
    return false;
}

}  // namespace

// Reads as far as the digits go and gives 0 if there are none. The index and kind must therefore
// match the signature: a float parameter holding "3.5" would come back as 3 here. An index past
// the end throws std::out_of_range.
int Args::integer(std::size_t i) const {
    int value = 0;
    std::from_chars(raw_.at(i).data(), raw_.at(i).data() + raw_.at(i).size(), value);
    return value;
}

double Args::real(std::size_t i) const {
    double value = 0;
    std::from_chars(raw_.at(i).data(), raw_.at(i).data() + raw_.at(i).size(), value);
    return value;
}

// Anything but "true" counts as false, which is enough because parsesAs lets only "true" and
// "false" through for this kind.
bool Args::boolean(std::size_t i) const {
    return raw_.at(i) == "true";
}

// Splits the signature at white space, so an empty one declares an operation without arguments.
// "amount:int updateUI:bool" gives the names amount and updateUI with the kinds integer and
// boolean, at indexes 0 and 1.
void OperationRegistry::add(const std::string& name, const std::string& signature, Run run) {
    Operation op;
    std::istringstream in(signature);
    std::string param;
    while (in >> param) {
        // In a word without a colon, find gives npos and colon + 1 wraps to 0, so the whole word
        // serves as both name and kind; "amount" alone then throws in kindOf.
        const auto colon = param.find(':');
        op.paramNames.push_back(param.substr(0, colon));
        op.params.push_back(kindOf(param.substr(colon + 1)));
    }
    op.run = std::move(run);
    // A name that is already registered is replaced without notice, so names must be unique across
    // all the register functions.
    operations_[name] = std::move(op);
}

std::optional<std::string> OperationRegistry::call(const std::string& name,
                                                   const std::vector<std::string>& args) const {
    const auto it = operations_.find(name);
    if (it == operations_.end()) {
        throw ScriptError("unknown operation " + name);
    }
    const auto& op = it->second;
    if (args.size() != op.params.size()) {
        throw ScriptError(name + " takes " + std::to_string(op.params.size()) +
                          " argument(s), not " + std::to_string(args.size()));
    }
    // All arguments are checked before anything runs, and the first bad one ends the call. For a
    // uint8 parameter n, "300" gives "must be a uint8 from 0 to 255", while "abc" gives "must be a
    // uint8" without the range.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!parsesAs(op.params[i], args[i])) {
            const std::string range = isNumber(args[i]) ? rangeOf(op.params[i]) : "";
            throw ScriptError("argument " + op.paramNames[i] + " of " + name + " must be " +
                              article(op.params[i]) + " " + kindName(op.params[i]) + range +
                              ", not \"" + args[i] + "\"");
        }
    }
    return op.run(Args(args));
}

std::vector<std::string> OperationRegistry::describe() const {
    std::vector<std::string> lines;
    for (const auto& [name, op] : operations_) {
        std::string line = name;
        for (std::size_t i = 0; i < op.params.size(); ++i) {
            line += " " + op.paramNames[i] + ":" + kindName(op.params[i]);
        }
        lines.push_back(line);
    }
    return lines;
}

// The writer adds the quotes and escapes quotes, backslashes and control characters, so a text
// with a line break still makes a single line of output.
std::string jsonText(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

std::string jsonBool(bool value) {
    return value ? "true" : "false";
}

}  // namespace nc::headless
