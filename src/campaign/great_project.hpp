#pragma once

#include <string>

namespace nc {

// The title of a city's great project; a sandbox ("<city> sandbox") has its city's project.
std::string greatProjectTitle(const std::string& cityName);

// The city a city name plays on: the name without a trailing " sandbox".
std::string projectCity(const std::string& cityName);

}  // namespace nc
