/*
 * Turns history rows into JSON text and back. Writing appends a row to a complete document: the
 * string grows by the most the row can need, RowWriter fills that room without bounds checks, and
 * the string is cut to what was used. Reading parses with RapidJSON, checks each row field by
 * field and hands the rows over only when the whole document passes. Both directions share the
 * table of number fields and the list of goods, so an entry added to either is written and also
 * required, and older files without it are refused.
 */
#include "campaign/city_history_file.hpp"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <charconv>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

namespace nc {

namespace {

// The whole-number fields of a row, in the order they are written.
constexpr std::pair<const char*, int HistoryRow::*> numbers[] = {
    {"month", &HistoryRow::month},         {"episode", &HistoryRow::episode},
    {"treasury", &HistoryRow::treasury},   {"households", &HistoryRow::households},
    {"workers", &HistoryRow::workers},     {"jobs", &HistoryRow::jobs},
    {"authority", &HistoryRow::authority}, {"axemen", &HistoryRow::axemen},
    {"archers", &HistoryRow::archers},
};

// Written by hand into room made once rather than through a JSON writer: a row is a month's
// cost, and the writer's general checks cost several times the row itself.
class RowWriter {
  public:
    // The pointer must lead to room enough for everything put afterwards; roomFor gives that size
    // for one row.
    explicit RowWriter(char* at) : at_(at) {}
    char* end() const { return at_; }

    void put(char c) { *at_++ = c; }
    void raw(std::string_view text) {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    void number(int value) { at_ = std::to_chars(at_, at_ + maxDigits, value).ptr; }
    // The name goes in unescaped, so it must hold no quotes, backslashes or control characters;
    // free text belongs in text().
    void key(std::string_view name) {
        *at_++ = '"';
        raw(name);
        raw("\":");
    }
    void text(std::string_view text) {
        *at_++ = '"';
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 names intact. A control character
        // takes six characters, for example a tab becomes a backslash followed by u0009.
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                *at_++ = '\\';
                *at_++ = c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                raw("\\u00");
                *at_++ = hex[(c >> 4) & 0xf];
                *at_++ = hex[c & 0xf];
            } else {
                *at_++ = c;
            }
        }
        *at_++ = '"';
    }

    static constexpr std::size_t maxDigits = 11;  // "-2147483648"

  private:
    char* at_;
};

// The most a row's text can take: every number at its widest, every character of a name escaped.
std::size_t roomFor(const HistoryRow& row) {
    // Each number gets 24 + 11 = 35 characters, which leaves 20 for its name. A longer name in
    // numbers or goods needs a larger figure here, because the writer does not notice running
    // over.
    constexpr std::size_t perNumber = 24 + RowWriter::maxDigits;  // quotes, name, colon, comma
    // The 64 covers the fixed text around the lists, with the comma before the row and the
    // document's closing brackets that appendHistoryRow puts into the same room.
    std::size_t room = 64 + perNumber * (std::size(numbers) + goods.size());
    for (const CityOpinion& o : row.opinions) {
        // Six is the length of the longest escape. A name of 5 bytes gets 30 + 32 + 11 = 73
        // characters, the 32 being for the keys, quotes and braces around it.
        room += 6 * o.city.size() + 32 + RowWriter::maxDigits;
    }
    return room;
}

void writeRow(RowWriter& w, const HistoryRow& row) {
    char separator = '{';
    for (const auto& [name, field] : numbers) {
        w.put(separator);
        w.key(name);
        w.number(row.*field);
        separator = ',';
    }
    w.raw(",\"goods\":");
    separator = '{';
    for (std::size_t i = 0; i < goods.size(); ++i) {
        w.put(separator);
        w.key(goods[i].name);
        w.number(row.stock[i]);
        separator = ',';
    }
    w.raw("},\"opinions\":[");
    for (const CityOpinion& o : row.opinions) {
        // The first opinion is known by its address and goes without the comma; with no opinions
        // the loop does not run and the list stays empty.
        w.raw(&o == &row.opinions.front() ? "{\"city\":" : ",{\"city\":");
        w.text(o.city);
        w.raw(",\"opinion\":");
        w.number(o.opinion);
        w.put('}');
    }
    w.raw("]}");
}

bool readInt(const rapidjson::Value& object, const char* name, int& out) {
    const auto it = object.FindMember(name);
    // IsInt refuses fractions and numbers beyond the range of int, so the GetInt below has a value
    // it can return exactly.
    if (it == object.MemberEnd() || !it->value.IsInt()) {
        return false;
    }
    out = it->value.GetInt();
    return true;
}

// The row's fault, or empty.
std::string readRow(const rapidjson::Value& value, HistoryRow& row) {
    if (!value.IsObject()) {
        return "a row is no object";
    }
    for (const auto& [name, field] : numbers) {
        if (!readInt(value, name, row.*field)) {
            return std::string("a row has no whole number \"") + name + "\"";
        }
    }
    const auto stock = value.FindMember("goods");
    if (stock == value.MemberEnd() || !stock->value.IsObject()) {
        return "a row has no goods";
    }
    for (std::size_t i = 0; i < goods.size(); ++i) {
        if (!readInt(stock->value, goods[i].name, row.stock[i])) {
            return std::string("a row has no stock of ") + goods[i].name;
        }
    }
    const auto opinions = value.FindMember("opinions");
    if (opinions == value.MemberEnd() || !opinions->value.IsArray()) {
        return "a row has no opinions";
    }
    // Opinions are appended, so the row passed in must be a fresh one. An empty list is accepted.
    for (const auto& o : opinions->value.GetArray()) {
        CityOpinion opinion;
        if (!o.IsObject() || !o.HasMember("city") || !o["city"].IsString() ||
            !readInt(o, "opinion", opinion.opinion)) {
            return "an opinion is no city and number";
        }
        opinion.city.assign(o["city"].GetString(), o["city"].GetStringLength());
        row.opinions.push_back(std::move(opinion));
    }
    return {};
}

}  // namespace

std::string historyDocument(const std::vector<HistoryRow>& rows) {
    std::string document = "{\"rows\":[]}";
    for (const HistoryRow& row : rows) {
        appendHistoryRow(document, row);
    }
    return document;
}

// The document must come from historyDocument or from this function, because its last two
// characters are overwritten unchecked.
void appendHistoryRow(std::string& document, const HistoryRow& row) {
    // In place of the closing "]}", which follows again; a comma unless the list is empty.
    const std::size_t at = document.size() - 2;
    // The empty document has 11 characters, so at is 9 and the character before it is the opening
    // bracket; after a row it is that row's closing brace.
    const bool first = document[at - 1] == '[';
    // The string grows before the writer takes its pointer, since resizing may move the text and
    // would leave an earlier pointer dangling.
    document.resize(at + roomFor(row));
    RowWriter w(document.data() + at);
    if (!first) {
        w.put(',');
    }
    writeRow(w, row);
    w.raw("]}");
    document.resize(static_cast<std::size_t>(w.end() - document.data()));
}

bool parseHistory(const std::string& content, std::vector<HistoryRow>& rows, std::string& error) {
    rapidjson::Document doc;
    // Iterative, so that deep nesting in a damaged file cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size());
    if (doc.HasParseError()) {
        error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) +
                " at byte " + std::to_string(doc.GetErrorOffset());
        return false;
    }
    if (!doc.IsObject() || !doc.HasMember("rows") || !doc["rows"].IsArray()) {
        error = "no list of rows";
        return false;
    }
    std::vector<HistoryRow> read;
    for (const auto& value : doc["rows"].GetArray()) {
        HistoryRow row;
        error = readRow(value, row);
        // Equal months are refused too: 3, 4, 4 fails just as 3, 5, 4 does. CityHistory relies on
        // this order when it cuts later rows.
        if (error.empty() && !read.empty() && row.month <= read.back().month) {
            error = "the months of its rows do not rise";
        }
        if (!error.empty()) {
            return false;
        }
        read.push_back(std::move(row));
    }
    // The caller's list is replaced only here, so a failure at any row leaves it as it was.
    rows = std::move(read);
    return true;
}

}  // namespace nc
