#pragma once

#include <string>
#include <utility>

namespace nc {

// The handler on a resource deposit of the map: a short tap opens the deposit panel.
class ResourceLocalScript {
  public:
    static constexpr double tapLimit = 0.1;

    explicit ResourceLocalScript(std::string deposit) : type(std::move(deposit)) {}

    std::string type;  // "fertile", "stone", "fish", "forest", "copper" or "greatProj"
    double time = -1e9;

    void press();
    void release();
};

}  // namespace nc
