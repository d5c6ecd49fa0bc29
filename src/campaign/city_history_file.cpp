#include "campaign/city_history_file.hpp"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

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

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeRow(Writer& w, const HistoryRow& row) {
    w.StartObject();
    for (const auto& [name, field] : numbers) {
        w.Key(name);
        w.Int(row.*field);
    }
    w.Key("goods");
    w.StartObject();
    for (std::size_t i = 0; i < goods.size(); ++i) {
        w.Key(goods[i].name);
        w.Int(row.stock[i]);
    }
    w.EndObject();
    w.Key("opinions");
    w.StartArray();
    for (const CityOpinion& o : row.opinions) {
        w.StartObject();
        w.Key("city");
        w.String(o.city.c_str(), static_cast<rapidjson::SizeType>(o.city.size()));
        w.Key("opinion");
        w.Int(o.opinion);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

bool readInt(const rapidjson::Value& object, const char* name, int& out) {
    const auto it = object.FindMember(name);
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

void appendHistoryRow(std::string& document, const HistoryRow& row) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    writeRow(w, row);
    // Before the closing "]}"; a comma unless the list is still empty.
    document.resize(document.size() - 2);
    if (document.back() != '[') {
        document += ',';
    }
    document.append(buffer.GetString(), buffer.GetSize());
    document += "]}";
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
        if (error.empty() && !read.empty() && row.month <= read.back().month) {
            error = "the months of its rows do not rise";
        }
        if (!error.empty()) {
            return false;
        }
        read.push_back(std::move(row));
    }
    rows = std::move(read);
    return true;
}

}  // namespace nc
