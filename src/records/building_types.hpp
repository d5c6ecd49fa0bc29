#pragma once

namespace nc {

inline constexpr int nrOfBldTypes = 35;

// The catalogue's type numbers, each type's place in the catalogue, by name.
namespace bld {
inline constexpr int hut = 0;
inline constexpr int abode = 1;
inline constexpr int residence = 2;
inline constexpr int market = 3;
inline constexpr int civicCenter = 4;  // the first of the city hall's three levels
inline constexpr int palm = 5;
inline constexpr int grainFarm = 6;
inline constexpr int flaxFarm = 7;
inline constexpr int park = 8;
inline constexpr int monument = 9;
inline constexpr int warehouse = 10;
inline constexpr int smallPyramid = 11;
inline constexpr int palace = 12;
inline constexpr int clayPit = 13;
inline constexpr int stoneQuarry = 14;
inline constexpr int brickyard = 15;
inline constexpr int fishery = 16;
inline constexpr int potter = 17;
inline constexpr int sculptor = 18;
inline constexpr int copperMine = 19;
inline constexpr int tradeStation = 20;
inline constexpr int well = 21;
inline constexpr int temple = 22;
inline constexpr int barracks = 23;
inline constexpr int archeryRange = 24;
inline constexpr int square = 25;
inline constexpr int civicCenterLevel2 = 26;
inline constexpr int civicCenterLevel3 = 27;
inline constexpr int tree = 28;
inline constexpr int obelisk = 29;
inline constexpr int workshop = 30;
inline constexpr int road = 31;
inline constexpr int constructionCamp = 32;
inline constexpr int mansion = 33;
inline constexpr int expeditionBase = 34;

inline constexpr int households[] = {hut, abode, residence, mansion};
// The city hall's type at each level, 0 to 2.
inline constexpr int civicCenterLevels[] = {civicCenter, civicCenterLevel2, civicCenterLevel3};
}  // namespace bld

}  // namespace nc
