#include "save/save_file_record_writer.hpp"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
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

// A whole number of sixteenths below 1024 has an exact decimal text of at most four decimals,
// and no shorter text lies within half a float's step of it, so that text is the shortest that
// reads back: written without the search. Heights on the map are such numbers.
bool sixteenthsText(char (&text)[40], float number, std::size_t& size) {
    if (!(std::fabs(number) < 1024.0f)) {
        return false;
    }
    const float scaled = number * 16.0f;  // exact: a power of two
    const int sixteenths = static_cast<int>(scaled);
    if (static_cast<float>(sixteenths) != scaled) {
        return false;
    }
    static constexpr const char* decimals[16] = {"0",   "0625", "125", "1875", "25",  "3125",
                                                 "375", "4375", "5",   "5625", "625", "6875",
                                                 "75",  "8125", "875", "9375"};
    char* at = text;
    if (std::signbit(number)) {
        *at++ = '-';
    }
    const unsigned whole = static_cast<unsigned>(sixteenths < 0 ? -sixteenths : sixteenths);
    at = std::to_chars(at, text + 36, whole >> 4).ptr;
    *at++ = '.';
    for (const char* d = decimals[whole & 15]; *d != 0; ++d) {
        *at++ = *d;
    }
    size = static_cast<std::size_t>(at - text);
    return true;
}

}  // namespace

// The shortest decimal form ("0.95", not "0.949999988079071") when the reader's number parsing
// gives back this very float, else the exact value.
void writeFloat(JsonText& out, float number) {
    char text[40];
    std::size_t size = 0;
    if (!sixteenthsText(text, number, size)) {
        size = floatText(text, number, false);
        if (!readsBackAs(text, size, number)) {
            size = floatText(text, number, true);
        }
    }
    out.number({text, size});
}

}  // namespace nc::savefile
