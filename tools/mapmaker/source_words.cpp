/*
 * Splits keyword lines into words and reads numbers from them, with the message prefix and file
 * name rule that go with it. keywordLine wraps splitWords and turns its failure into a numbered
 * message and an empty list.
 */
#include "source_words.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nc::mapmaker {

// Appends to `words`, and on failure leaves those already found. Quotes and '#' have their meaning
// just at the start of a word, so a#b stays one word.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& why) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#') {
            break;  // the rest of the line is a comment
        }
        if (line[i] == '"') {
            const auto end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                why = "a quoted name is not closed";
                return false;
            }
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        const auto end = line.find_first_of(" \t", i);
        words.emplace_back(line.substr(i, end == std::string_view::npos ? end : end - i));
        i = end == std::string_view::npos ? line.size() : end;
    }
    return true;
}

std::vector<std::string> keywordLine(int number, std::string_view line,
                                     std::vector<std::string>& errors) {
    std::vector<std::string> words;
    std::string why;
    if (!splitWords(line, words, why)) {
        errors.push_back(at(number) + why);
        words.clear();
    }
    return words;
}

std::optional<float> numberOf(const std::string& word) {
    float value = 0;
    const auto* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The end check refuses "12px", which from_chars would read as 12, and isfinite refuses "inf"
    // and "nan", which it accepts.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string at(int line) {
    return "line " + std::to_string(line) + ": ";
}

bool namesAFile(const std::string& name) {
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '-';
    });
    // The empty test must precede front and back, which need a character.
    return plain && !name.empty() && name.front() != ' ' && name.back() != ' ';
}

}  // namespace nc::mapmaker
