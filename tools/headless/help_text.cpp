#include "help_text.hpp"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "driver.hpp"
#include "panel_records.hpp"
#include "state_document.hpp"

namespace nc::headless {

namespace {

constexpr std::size_t lineWidth = 100;

// "  LABEL  TEXT", the text wrapped under itself.
void printEntry(std::ostream& out, const std::string& label, std::size_t labelWidth,
                const std::string& text) {
    std::string line = "  " + label;
    const std::size_t indent = 2 + labelWidth;
    line.resize(std::max(indent, line.size() + 1), ' ');
    std::size_t used = 0;  // words of the text on this line
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (used > 0 && line.size() + 1 + word.size() > lineWidth) {
            out << line << "\n";
            line = std::string(indent, ' ');
            used = 0;
        }
        line += (used > 0 ? " " : "") + word;
        ++used;
    }
    out << line << "\n";
}

template <class Entries, class Label>
std::size_t labelWidth(const Entries& entries, Label label) {
    std::size_t width = 0;
    for (const auto& entry : entries) {
        width = std::max(width, std::string(label(entry)).size() + 2);
    }
    return width;
}

}  // namespace

void printHelp(std::ostream& out, const std::vector<std::string>& operations) {
    out << "nilecrest-headless: plays Nilecrest without a window.\n\n"
           "usage: nilecrest-headless [--data-dir DIR] [--seed N] [SCRIPT | -]\n\n"
           "  --data-dir DIR  the game's data folder (default: a new empty temporary\n"
           "                  folder, removed at exit)\n"
           "  --seed N        seed of the game's random source (default 1)\n"
           "  SCRIPT          a script file; standard input for - or when none is given\n\n"
           "Exit status: 0 when the script ran to its end, 1 at the first expect that\n"
           "fails, 2 for a script error.\n\nCommands:\n";
    const auto& commands = Driver::commands();
    const std::size_t commandWidth =
        labelWidth(commands, [](const Driver::Command& c) { return usage(c); });
    for (const auto& command : commands) {
        printEntry(out, usage(command), commandWidth, command.help);
    }

    out << "\nState document (dump/expect):\n";
    const auto& parts = stateParts();
    const std::size_t partWidth = labelWidth(parts, [](const StatePart& p) { return p.pointer; });
    for (const auto& part : parts) {
        printEntry(out, part.pointer, partWidth, part.holds);
    }

    out << "\nPanel records (/ui/panels/NAME):\n";
    const auto panels = panelHelp();
    const std::size_t panelWidth =
        labelWidth(panels, [](const FieldLister::Panel& p) { return p.name; });
    for (const auto& panel : panels) {
        printEntry(out, panel.name, panelWidth,
                   panel.note.empty() ? panel.fields : panel.fields + "  # " + panel.note);
    }

    out << "\nOperations (call):\n";
    for (const auto& line : operations) {
        out << "  " << line << "\n";
    }
}

}  // namespace nc::headless
