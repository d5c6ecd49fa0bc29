// The bytes as a headless script. Every line must split into tokens or be refused with a reason,
// and the tokens, quoted again, must split back into the same tokens. The driver then reads each
// line without a game, so that the commands' argument checks are what is fuzzed and no input
// runs the clock for ever: a line either passes or is a script error with a message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "driver.hpp"
#include "fuzz_folder.hpp"
#include "script_tokens.hpp"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::string quotedAgain(const std::vector<std::string>& tokens) {
    std::string line;
    for (const auto& token : tokens) {
        line += line.empty() ? "\"" : " \"";
        for (const char c : token) {
            if (c == '"' || c == '\\') {
                line += '\\';
            }
            line += c;
        }
        line += '"';
    }
    return line;
}

void checkTokens(const std::string& line) {
    std::vector<std::string> tokens;
    std::vector<bool> quoted;
    std::string error;
    if (!nc::headless::tokenizeLine(line, tokens, error, &quoted)) {
        check(!error.empty());
        return;
    }
    check(quoted.size() == tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!quoted[i]) {
            check(!tokens[i].empty() && tokens[i].find_first_of(" \t\r#") == std::string::npos);
        }
    }
    std::vector<std::string> again;
    std::vector<bool> quotedNow;
    check(nc::headless::tokenizeLine(quotedAgain(tokens), again, error, &quotedNow));
    check(again == tokens && quotedNow == std::vector<bool>(tokens.size(), true));
}

bool startsAGame(const std::string& line) {
    std::vector<std::string> tokens;
    std::string error;
    return nc::headless::tokenizeLine(line, tokens, error) && !tokens.empty() &&
           tokens[0] == "start";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const nc::fuzz::FuzzFolder folder;
    folder.clear();
    const std::string script(reinterpret_cast<const char*>(data), size);

    // Made once: filling the operation registry costs far more than a line, and without a game
    // the driver keeps nothing from one input to the next.
    static std::ostringstream out;
    static std::ostringstream err;
    static nc::headless::Driver driver(nc::headless::DriverOptions{.dataFolder = folder.path()},
                                       out, err);
    out.str("");
    std::istringstream lines(script);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        checkTokens(line);
        if (startsAGame(line)) {
            continue;
        }
        err.str("");
        const int status = driver.runLine(line, number);
        check(status == -1 ||
              (status == nc::headless::Driver::scriptError && err.str().rfind("error: ", 0) == 0));
    }
    return 0;
}
