#include "save/save_file_record_writer.hpp"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

#include "save/save_file_numbers.hpp"

namespace nc::savefile {
namespace {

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
    return !reader.Parse(in, caught).IsError() && nearestFloat(caught.value, read) &&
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

}  // namespace

// The shortest decimal form ("0.95", not "0.949999988079071") when the reader's number parsing
// gives back this very float, else the exact value.
void writeFloat(JsonWriter& out, float number) {
    char text[40];
    std::size_t size = floatText(text, number, false);
    if (!readsBackAs(text, size, number)) {
        size = floatText(text, number, true);
    }
    out.RawValue(text, size, rapidjson::kNumberType);
}

}  // namespace nc::savefile
