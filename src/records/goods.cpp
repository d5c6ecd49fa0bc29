/*
 * Scans the constant goods table for an exact name, so returned pointers never dangle.
 */
#include "records/goods.hpp"

namespace nc {

const Good* findGood(std::string_view name) {
    const auto it =
        std::ranges::find_if(goods, [name](const Good& good) { return good.name == name; });
    return it == goods.end() ? nullptr : &*it;
}

}  // namespace nc
