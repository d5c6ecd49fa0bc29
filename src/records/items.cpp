/*
 * Reaches each good's fields through the goods table's member pointers, so lookups and the sum
 * follow that table.
 */
#include "records/items.hpp"

#include "platform/services.hpp"
#include "records/goods.hpp"

namespace nc {

int Items::getResourceVal(const std::string& resource) const {
    if (const Good* good = findGood(resource)) {
        return this->*good->unitValue;
    }
    platform::Services::r->log().write("ERROR: " + resource);
    return 0;
}

const std::int16_t* Items::stockpileOf(const std::string& type) const {
    const Good* good = findGood(type);
    return good ? &(this->*good->stockpile) : nullptr;
}

std::int16_t* Items::stockpileOf(const std::string& type) {
    // Casting const away is sound because this overload runs only on a non-const object.
    return const_cast<std::int16_t*>(static_cast<const Items*>(this)->stockpileOf(type));
}

int Items::stockpileSum() const {
    // An int holds even eight full 16-bit stockpiles: 8 * 32767 = 262136.
    int sum = 0;
    for (const Good& good : goods) {
        sum += this->*good.stockpile;
    }
    return sum;
}

}  // namespace nc
