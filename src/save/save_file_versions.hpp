#pragma once

#include <string_view>

namespace nc {

// The save document's name and its format versions. A version is only ever added, never
// changed, and is named for what it brought (saveFormatWith...); saveFormatVersion is the
// newest, the one this game writes. A reader refuses a document of a version it does not know.
inline constexpr std::string_view saveFormatName = "nilecrest-save";
inline constexpr int saveFormatFirst = 1;  // the city, its world and its campaign
inline constexpr int saveFormatVersion = saveFormatFirst;

}  // namespace nc
