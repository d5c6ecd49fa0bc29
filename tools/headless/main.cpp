/*
 * Hands the arguments after the program name and the standard streams to runHeadless, whose result
 * becomes the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "headless_main.hpp"

int main(int argc, char** argv) {
    return nc::headless::runHeadless(std::vector<std::string>(argv + 1, argv + argc), std::cin,
                                     std::cout, std::cerr);
}
