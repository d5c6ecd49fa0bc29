#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign_maker.hpp"
#include "records/building_types.hpp"
#include "records/calendar.hpp"
#include "save/grown_city_save.hpp"
#include "save/save_file_document.hpp"
#include "scene_fixture.hpp"

namespace nc::test {
namespace {

using namespace std::string_literals;

class SaveDocumentBytes : public SceneTest {};

// FNV-1a over every byte: a digest of its own, so that it does not lean on the file's checksum.
std::uint64_t digestOf(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

// Every kind of value the writer meets at its edges: floats whole and not, large and tiny, of
// both signs; whole numbers at the ends of their types; texts with every character that is
// escaped; references that are none.
SaveData everyKindOfValue() {
    // Whole ones first: up to 99999 they are written as whole numbers, beyond in either form.
    std::vector<float> floats = {0.0f,      -0.0f,   1.0f,        -1.0f,       7.0f,     100.0f,
                                 255.0f,    -312.0f, 9999.0f,     10000.0f,    99999.0f, 100000.0f,
                                 123456.0f, 1.0e6f,  16777216.0f, 16777218.0f, 1.0e10f,  -2.5e7f};
    const float fractions[] = {
        0.5f,     -0.25f,   0.05f,   0.95f,         1.0f / 3.0f,      312.625f,
        1.0e-40f, 1.4e-45f, 3.0e-5f, 3.4028235e38f, -1.17549435e-38f, 0.1f};
    floats.insert(floats.end(), std::begin(fractions), std::end(fractions));
    SaveData save;
    save.totalDays = lastCalendarDay;
    for (std::size_t i = 0; i < floats.size(); ++i) {
        auto lb = std::make_shared<LocalBuilding>();
        lb->id = std::to_string(i) + " " + std::to_string(i * 3);
        lb->type = static_cast<std::uint8_t>(i % nrOfBldTypes);
        lb->xPos = static_cast<std::uint8_t>(i * 8);
        lb->zPos = 254;
        lb->yPos = floats[i];
        lb->constructionCompletionMonth = i % 2 == 0 ? -lastCalendarDay : -1;
        lb->width = 1;
        lb->depth = static_cast<std::uint8_t>(1 + i % 2);
        lb->nextProduction = static_cast<int>(i) * 1000003;
        lb->lastTradePartnerSelection = -static_cast<int>(i) * 77;
        save.placedLbs.push_back(lb);
    }
    // Every character that is escaped, a nul among them, and some that are not.
    save.placedLbs[3]->id =
        "tab\there \"quoted\" back\\slash /slash \x01\x1f\x7f\0nul\b\f\n\r\xc3\xa9\xe2\x82\xac"s;
    save.workerPrioList = {save.placedLbs[5], save.placedLbs[0], save.placedLbs[3]};
    save.hiredAdvisors = {99, 7, 0};
    save.lastImpAction = -lastCalendarDay;
    save.lastExtraTax = -100;
    save.currentFireSpots = {FireSpot{save.placedLbs[1], std::numeric_limits<std::int16_t>::min()},
                             FireSpot{nullptr, std::numeric_limits<std::int16_t>::max()}};
    save.earthQuakeBlds = {save.placedLbs[2]};
    save.conflictData.avoidChance = 0.6f;
    save.conflictData.battleType = 4;
    save.conflictData.playerAxemen = -5;
    save.waitingInterractions = {Interraction{"gift0", -41, 1}, Interraction{"", 0, 0}};
    save.items.treasury = std::numeric_limits<int>::min();
    save.items.authority = -999;
    save.items.foodStockpile = Items::mostStored;
    save.items.currentStockpile = Items::mostStored;
    save.campaign = *CampaignMaker{}.make("Waset campaign");
    save.campaign.cities.at(1).xPos = -0.0f;
    save.campaign.cities.at(1).yPos = 1.0e6f;
    save.campaign.cities.at(2).lb = save.placedLbs[4];
    save.campaign.episodes.at(0).descText +=
        "\n\"Quoted\"\tand \xc3\xa9"
        "crit\\";
    save.freeMode = true;
    return save;
}

// A document as this game wrote it before its writer was made quick: the same state must still
// give the same bytes, so that saving the same city twice never changes its file.
struct Written {
    const char* what;
    SaveData (*state)();
    std::size_t bytes;
    std::uint64_t digest;
};

TEST_F(SaveDocumentBytes, TheSameStateWritesTheSameBytesAsBefore) {
    const std::vector<Written> documents = {
        {"the grown city", grownCitySave, 47123, 14842349571786050657ull},
        {"every kind of value", everyKindOfValue, 8677, 10478333427514076504ull},
        {"nothing", [] { return SaveData{}; }, 2544, 14549715717565821306ull},
    };
    // One string for all, largest first, as a game that saves again keeps it: each document is
    // written over the last and comes out whole.
    std::string document;
    for (const auto& d : documents) {
        std::string error;
        ASSERT_TRUE(writeSaveDocument(d.state(), document, error)) << d.what << ": " << error;
        EXPECT_EQ(document.size(), d.bytes) << d.what;
        EXPECT_EQ(digestOf(document), d.digest) << d.what;
    }
}

TEST_F(SaveDocumentBytes, EveryCampaignAndSandboxWritesTheSameBytesAsBefore) {
    struct Campaign {
        const char* name;
        std::size_t bytes;
        std::uint64_t digest;
    };
    const std::vector<Campaign> campaigns = {
        {"Zawty campaign", 3815, 14221499299442980279ull},
        {"Zawty sandbox", 3362, 12489397643076596439ull},
        {"Abdju campaign", 5751, 6085991393804267427ull},
        {"Abdju sandbox", 3875, 17226402273711893018ull},
        {"Lahun campaign", 5473, 11903707074534309007ull},
        {"Lahun sandbox", 3761, 6540007958852054604ull},
        {"Qoseir campaign", 4997, 1742835794092324026ull},
        {"Qoseir sandbox", 3640, 8319472597286701203ull},
        {"Djanet campaign", 5513, 16550264756883875361ull},
        {"Djanet sandbox", 3911, 1941304050889074357ull},
        {"Abu campaign", 5303, 8604002327881274194ull},
        {"Abu sandbox", 3738, 2204881260873640521ull},
        {"Men-nefer campaign", 5307, 11220059062237097531ull},
        {"Men-nefer sandbox", 3664, 8408525022545170392ull},
        {"Kher Neter campaign", 5102, 11596721865258168900ull},
        {"Kher Neter sandbox", 3514, 15280327213375681594ull},
        {"Waset campaign", 5208, 3977328772939669856ull},
        {"Waset sandbox", 3770, 8873630645128716540ull},
    };
    for (const auto& c : campaigns) {
        SaveData save;
        save.campaign = *CampaignMaker{}.make(c.name);
        std::string document;
        std::string error;
        ASSERT_TRUE(writeSaveDocument(save, document, error)) << c.name << ": " << error;
        EXPECT_EQ(document.size(), c.bytes) << c.name;
        EXPECT_EQ(digestOf(document), c.digest) << c.name;
    }
}

}  // namespace
}  // namespace nc::test
