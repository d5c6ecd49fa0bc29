/*
 * Splits a script line in one pass, with i as the only cursor: skip blanks, stop at a comment or
 * the end, then read a quoted or a bare token.
 */
#include "script_tokens.hpp"

namespace nc::headless {

bool tokenizeLine(const std::string& line, std::vector<std::string>& tokens, std::string& error,
                  std::vector<bool>* quoted) {
    tokens.clear();
    if (quoted) {
        quoted->clear();
    }
    std::size_t i = 0;
    // The carriage return counts as blank, so lines with Windows endings leave no stray character
    // in the last token.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) {
            ++i;
        }
        if (i >= line.size() || line[i] == '#') {
            break;
        }
        std::string token;
        const bool isQuoted = line[i] == '"';
        // Recorded before the token is read, so after a failure this list can be one longer than
        // tokens; use the two together only on success.
        if (quoted) {
            quoted->push_back(isQuoted);
        }
        if (isQuoted) {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        error = "only \\\" and \\\\ may be escaped inside quotes";
                        return false;
                    }
                    token += line[i++];
                } else {
                    token += c;
                }
            }
            if (!closed) {
                error = "a quoted token is not closed";
                return false;
            }
            // Text glued to a closing quote, as in "a"b, is refused, but a comment may follow
            // directly.
            if (i < line.size() && !blank(line[i]) && line[i] != '#') {
                error = "a quoted token must be followed by a blank";
                return false;
            }
        } else {
            // A quote inside a bare token is an ordinary character, and ab#c gives the token ab.
            while (i < line.size() && !blank(line[i]) && line[i] != '#') {
                token += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

}  // namespace nc::headless
