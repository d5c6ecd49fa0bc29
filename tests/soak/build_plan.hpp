#pragma once

#include <optional>
#include <set>
#include <string>

namespace nc {
struct Building;
}

namespace nc::soak {

// The gold kept back from anything that no goal asks for, so that the city can still pay for
// what the goals need once the materials are there.
inline constexpr int goldReserve = 20;

// The first type of the catalogue with that name.
int typeNamed(const std::string& name);

// The city holds what placing `type` costs and keeps `reserve` gold after it.
bool affordable(int type, int reserve);

// A production run of `producer` leaves what the building `planned` next needs.
bool spareInputs(const Building& producer, const std::optional<int>& planned);

// What the player builds next: what an unmet goal names, else what makes the materials such a
// building lacks, else what keeps households served and employed and the treasury growing.
// Nothing when the city should save up instead. Types in `unplaceable` found no ground here.
std::optional<int> plannedType(const std::set<int>& unplaceable);

}  // namespace nc::soak
