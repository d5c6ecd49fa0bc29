#pragma once

#include <cstdint>

namespace nc {

// The kinds of service a zone gives: a type's zoneType, and what an access test asks for.
namespace zone {
inline constexpr const char* market = "market";
inline constexpr const char* well = "well";
inline constexpr const char* fancy = "fancy";
}  // namespace zone

// What a tile's ground holds (Tile::resource), and so what a type needs under it (zoneReq).
namespace ground {
inline constexpr std::uint8_t stone = 2;
inline constexpr std::uint8_t copper = 3;
inline constexpr std::uint8_t water = 4;
inline constexpr std::uint8_t moist = 11;
inline constexpr std::uint8_t wet = 12;
inline constexpr std::uint8_t none = 99;  // plain land; as a need, any land will do
}  // namespace ground

// The codes of a zone display: the service kinds it shows. Any other code marks the tiles whose
// ground holds that code (a deposit).
namespace zoneDisplay {
inline constexpr std::uint8_t market = 6;
inline constexpr std::uint8_t well = 7;
inline constexpr std::uint8_t fancy = 8;
inline constexpr std::uint8_t marketAndWell = 9;  // what a hut or an abode needs
inline constexpr std::uint8_t allKinds = 10;      // what a residence or a mansion needs
}  // namespace zoneDisplay

}  // namespace nc
