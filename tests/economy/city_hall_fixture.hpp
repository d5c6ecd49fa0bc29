/*
 * Prepares a city whose campaign holds four entries with fixed types and opinions, so that tests
 * can predict how an action changes them. Tests reach the live list through a reference but
 * compare opinions as a copied list. The remaining helpers put up a finished hall, search the
 * played sounds and supply the colour tags that panel texts are built from.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/global_script.hpp"
#include "city/city_fixture.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "records/building_types.hpp"

namespace nc::test {

// A city with room for a civic center at (5, 5) and a world of three other cities.
class CityHallTest : public CityTest {
  protected:
    void SetUp() override {
        CityTest::SetUp();
        auto& cities = GlobalScript::r->currentCampaign.cities;
        cities.resize(4);
        const std::uint8_t types[] = {0, 1, 1, 3};
        const std::int8_t opinions[] = {0, 2, 10, -3};
        for (std::size_t i = 0; i < cities.size(); ++i) {
            cities[i].index = static_cast<std::uint8_t>(i);
            cities[i].type = types[i];
            cities[i].opinion = opinions[i];
        }
    }

    std::vector<City>& cities() { return GlobalScript::r->currentCampaign.cities; }
    std::vector<int> opinions() {
        std::vector<int> out;
        for (const City& c : cities()) {
            out.push_back(c.opinion);
        }
        return out;
    }

    // A finished civic center of the first level.
    LbRef finishedHall() {
        // An empty reference comes back when the placement fails, so callers assert on the result.
        // Completion takes both steps, finishing the construction and then rolling the month.
        const LbRef hall = place(bld::civicCenter, 5, 5);
        if (hall) {
            cs().finishAllConst();
            rollMonth();
        }
        return hall;
    }

    static bool played(const std::string& sound) {
        const auto& p = SoundScript::r->played;
        return std::find(p.begin(), p.end(), sound) != p.end();
    }
    static std::string red() { return StandardColors::r->badRedTxt; }
    static std::string green() { return StandardColors::r->goodGreenTxt; }
    static std::string mediumGrey() { return StandardColors::r->mediumGreyTxt; }
};

}  // namespace nc::test
