/*
 * Prints the --help text: fixed usage lines, then lists drawn from the command table, the state
 * and panel descriptions and the operation names passed in. Because the lists come from the same
 * table the driver runs, a new command shows up here by itself. Each list but the operations goes
 * through printEntry, which lines up the second column.
 */
#include "help_text.hpp"

#include <algorithm>
#include <ostream>

#include "driver.hpp"
#include "panel_records.hpp"
#include "state_document.hpp"

namespace nc::headless {

namespace {

// "  LABEL  FIELDS (NOTE)", the label padded to `width`.
void printEntry(std::ostream& out, std::string label, std::size_t width, const std::string& fields,
                const std::string& note) {
    // A label as long as the column still gets one space after it: "call
    // WorldScript.getPlayerCity" has 30 characters, so it grows to 31 instead of being cut to 18.
    label.resize(std::max(label.size() + 1, width), ' ');
    out << "  " << label << fields;
    if (!note.empty()) {
        // Without fields the note takes their place and needs no brackets.
        out << (fields.empty() ? note : " (" + note + ")");
    }
    out << "\n";
}

}  // namespace

void printHelp(std::ostream& out, const std::vector<std::string>& operations) {
    // The default seed and the exit statuses are repeated here as text and must follow
    // DriverOptions and Driver.
    out << "nilecrest-headless: plays Nilecrest without a window.\n\n"
           "usage: nilecrest-headless [--data-dir DIR] [--seed N] [SCRIPT | -]\n\n"
           "  --data-dir DIR  the game's data folder (default: a new empty temporary\n"
           "                  folder, removed at exit)\n"
           "  --seed N        seed of the game's random source (default 1)\n"
           "  SCRIPT          a script file; standard input for - or when none is given\n\n"
           "Exit status: 0 when the script ran to its end, 1 at the first expect that\n"
           "fails, 2 for a script error.\n\nCommands:\n";
    const auto& commands = Driver::commands();
    // A first pass finds the longest usage, so that the help texts align: "place TYPE X Z
    // [ROTATIONS]" has 26 characters, giving a width of 27.
    std::size_t commandWidth = 0;
    for (const auto& command : commands) {
        commandWidth = std::max(commandWidth, usage(command).size() + 1);
    }
    for (const auto& command : commands) {
        printEntry(out, usage(command), commandWidth, command.help, "");
    }

    out << "\nState document (dump/expect):\n";
    for (const auto& part : stateHelp()) {
        printEntry(out, part.pointer, 18, part.fields, part.note);
    }

    out << "\nRecords that commands print:\n";
    printEntry(out, "tile X Z", 18, tileFieldNames(), "");
    printEntry(out, "call WorldScript.getPlayerCity", 18, cityFieldNames(),
               "null when the player has no city");

    out << "\nPanel records (/ui/panels/NAME):\n";
    for (const auto& panel : panelHelp()) {
        printEntry(out, panel.name, 14, panel.fields, panel.note);
    }

    out << "\nOperations (call):\n";
    for (const auto& line : operations) {
        out << "  " << line << "\n";
    }
}

}  // namespace nc::headless
