#pragma once

namespace nc {

inline constexpr int nrOfBldTypes = 35;

// The catalogue's type numbers that rules name, in one place.
namespace bld {
inline constexpr int hut = 0;
inline constexpr int abode = 1;
inline constexpr int residence = 2;
inline constexpr int market = 3;
inline constexpr int warehouse = 10;
inline constexpr int palace = 12;
inline constexpr int stoneQuarry = 14;
inline constexpr int brickyard = 15;
inline constexpr int fishery = 16;
inline constexpr int copperMine = 19;
inline constexpr int tradeStation = 20;
inline constexpr int barracks = 23;
inline constexpr int archeryRange = 24;
inline constexpr int constructionCamp = 32;
inline constexpr int expeditionBase = 34;
}  // namespace bld

}  // namespace nc
