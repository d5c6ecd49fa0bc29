#pragma once

#include <algorithm>
#include <string>

#include "city/city_fixture.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"

namespace nc::test {

// A city on wet ground, where every type stands and is staffed, with finished buildings on
// demand.
class CollectionTest : public CityTest {
  protected:
    void SetUp() override {
        CityTest::SetUp();
        setMap(std::vector<std::string>(30, std::string(30, 'w')));
        items().copperStockpile = 20;
        // Hands for every workplace set down: staffing is not what these tests are about.
        items().workerSupply = 50;
        items().currentStockpile = static_cast<std::int16_t>(items().stockpileSum());
    }

    // A building of `type` at (x, z), finished at the next month roll.
    LbRef finished(int type, int x, int z) {
        const LbRef lb = place(type, x, z);
        if (lb) {
            cs().finishAllConst();
            rollMonth();
        }
        return lb;
    }

    // Leaves exactly `free` places in the storage.
    void leaveRoom(int free) {
        items().currentStockpile = static_cast<std::int16_t>(items().stockpileSum());
        items().stockpileCapacity = static_cast<std::int16_t>(items().currentStockpile + free);
    }

    // The building holds `amount` of its output, shown on its collect pop-up.
    void holdOutput(LocalBuilding& lb, int amount) {
        lb.storedProduce = static_cast<std::uint8_t>(amount);
        UIScript::r->newCollectPop(lb);
    }

    const BldPop* popOf(const LocalBuilding& lb) { return UIScript::r->findBldPop(lb); }

    bool played(const std::string& sound) {
        const auto& p = SoundScript::r->played;
        return std::find(p.begin(), p.end(), sound) != p.end();
    }

    void forgetFeedback() {
        SoundScript::r->played.clear();
        UIScript::r->infoBoxView.text.clear();
        UIScript::r->floatingChanges.clear();
    }
};

}  // namespace nc::test
