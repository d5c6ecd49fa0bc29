/*
 * Turns the command line into options and passes them to the map editor when options.mapEditor is
 * set, otherwise to the game, and exits with the resulting status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "game.hpp"
#include "map_editor.hpp"

int main(int argc, char** argv) {
    nc::app::GameOptions options;
    std::string message;
    if (!nc::app::parseGameOptions(std::vector<std::string>(argv + 1, argv + argc), options,
                                   message)) {
        // A request for help also makes parsing return false; only its text sets it apart from a
        // mistake.
        const bool help = message == nc::app::gameUsage();
        (help ? std::cout : std::cerr) << message;
        return help ? 0 : 2;
    }
    if (!options.mapEditor.empty()) {
        nc::app::MapEditor editor(options);
        std::string error;
        if (!editor.open(error)) {
            std::cerr << "nilecrest: " << error << "\n";
            return 1;
        }
        return editor.run();
    }
    nc::app::Game game(options);
    std::string error;
    int status = 0;
    if (!game.open(error, status)) {
        std::cerr << "nilecrest: " << error << "\n";
        return status;
    }
    return game.run();
}
