#pragma once

#include <string>

namespace nc {

// The title of a city without a project of its own.
inline constexpr const char* unnamedGreatProjectTitle = "<b>Great project</b>";

// The title of a city's great project; a sandbox ("<city> sandbox") has its city's project.
std::string greatProjectTitle(const std::string& cityName);

// The city a city name plays on: the name without a trailing " sandbox".
std::string projectCity(const std::string& cityName);

}  // namespace nc
