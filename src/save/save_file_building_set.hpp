#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "records/local_building.hpp"

namespace nc::savefile {

// The buildings met so far, each record once (BuildingSet<SameRecord>) or each id once
// (BuildingSet<SameId>): one array sized once for the most it will hold, instead of a node per
// building, since every save fills one for each of its buildings.
template <class Same>
class BuildingSet {
  public:
    explicit BuildingSet(std::size_t most) : slots_(std::bit_ceil(2 * most + 2)) {}

    // False when the set holds this building (or one of its id) already.
    bool insert(const LocalBuilding* lb) {
        const LocalBuilding*& slot = find(lb);
        if (slot != nullptr) {
            return false;
        }
        slot = lb;
        return true;
    }
    bool contains(const LocalBuilding* lb) { return find(lb) != nullptr; }

  private:
    // The slot of `lb`'s equal, or the empty one where it would go.
    const LocalBuilding*& find(const LocalBuilding* lb) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Same::hash(lb) & mask;; i = (i + 1) & mask) {
            const LocalBuilding*& slot = slots_[i];
            if (slot == nullptr || Same::equal(slot, lb)) {
                return slot;
            }
        }
    }

    std::vector<const LocalBuilding*> slots_;
};

struct SameRecord {
    static std::size_t hash(const LocalBuilding* lb) {
        // The address's low bits are the same for every record; a multiply spreads the rest.
        return static_cast<std::size_t>(
            (reinterpret_cast<std::uintptr_t>(lb) >> 4) * 0x9e3779b97f4a7c15ull >> 20);
    }
    static bool equal(const LocalBuilding* a, const LocalBuilding* b) { return a == b; }
};

struct SameId {
    static std::size_t hash(const LocalBuilding* lb) {
        return std::hash<std::string_view>{}(lb->id);
    }
    static bool equal(const LocalBuilding* a, const LocalBuilding* b) { return a->id == b->id; }
};

}  // namespace nc::savefile
