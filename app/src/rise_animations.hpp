#pragma once

#include <map>
#include <string>

namespace nc::app {

// The finished model's rise out of its building site: the animation the window plays for every
// building object marked rising. Its end event is the construction manager's removeConsModel.
class RiseAnimations {
  public:
    static constexpr double seconds = 1.2;

    // Advances every rise to the scene time `now`; a rise that ends removes its site.
    void update(double now);
    // How far below its place the model of `name` stands at the moment.
    float drop(const std::string& name, float finishedDrop) const;

  private:
    std::map<std::string, double> started_;  // by object name
    double now_ = 0;
};

}  // namespace nc::app
