/*
 * Checks that a game's state survives being written as a JSON document or a file and read back,
 * and that bad input or unsavable state is refused with a reason and leaves the target as it was.
 * richSave() builds a well-filled state, documentOf() turns it into text, and expectSameSave() and
 * expectShared() judge what comes back, first by value and then by whether building references
 * still point at the same records. The failure tables start from that good state, spoil it and
 * look for a reason that names the place. Their indexes come from the order in which richSave()
 * fills its lists, so a change there must be carried through the tables.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign_maker.hpp"
#include "platform/atomic_file.hpp"
#include "records/building_types.hpp"
#include "records/calendar.hpp"
#include "save/save_file.hpp"
#include "save/save_file_check.hpp"
#include "save/save_file_document.hpp"
#include "save_document_edit.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

// CampaignMaker's texts need the scene's palette.
class SaveDocument : public test::SceneTest {};
// Cases about file names and files on disk, which are written below the folder that SceneTest
// provides.
class SaveFile : public test::SceneTest {};

// Gives a finished building of one tile that callers then adjust. The height 1.37 has no exact
// binary form, so a round trip that loses float precision shows up in any test that compares
// buildings.
LbRef building(const std::string& id, std::uint8_t type, std::uint8_t x, std::uint8_t z) {
    auto lb = std::make_shared<LocalBuilding>();
    lb->id = id;
    lb->type = type;
    lb->xPos = x;
    lb->zPos = z;
    lb->width = 1;
    lb->depth = 1;
    lb->placed = true;
    lb->constCompleted = true;
    lb->constructionCompletionMonth = 14;
    lb->yPos = 1.37f;
    return lb;
}

// A running Abdju campaign: several buildings with their own values, a priority list in another
// order, a trade station that a foreign city points at, and a world with things under way.
SaveData richSave() {
    // Several values sit at the edge of what a save accepts, such as authority -999, capacity 999
    // and progress 255, so a range check that is too strict by one fails the round trip.
    SaveData save;
    save.totalDays = 1234;
    auto hut = building("10 12", bld::hut, 10, 12);
    hut->variant = 1;
    hut->foodStock = 3;
    hut->linnenStock = 2;
    hut->employed = false;
    hut->unhappy = 2;
    hut->financeUnhappy = true;
    hut->unhappyTime = 10;
    hut->abandon = 4;
    // With width 3 and depth 2 from (20, 30) the farm covers x 20..22 and z 30..31. The tests for
    // overlapping buildings place others on (21, 31) and (22, 30).
    auto farm = building("20 30", bld::grainFarm, 20, 30);
    farm->rotation = 3;
    farm->width = 3;
    farm->depth = 2;
    farm->accessX = 19;
    farm->accessZ = 31;
    farm->storedProduce = 12;
    farm->nextProduction = 44;
    farm->active = false;
    auto station = building("40 41", bld::tradeStation, 40, 41);
    // The link runs both ways: the station names city 1, and further down city 1 gets this same
    // station as its lb.
    station->tradeCity = 1;
    station->lastTradePartnerSelection = 30;
    auto potter = building("55 2", bld::potter, 55, 2);
    potter->productionQue = 5;
    auto site = building("70 70", bld::temple, 70, 70);
    site->constCompleted = false;
    site->constructionCompletionMonth = 50;
    site->yPos = -0.25f;
    // Tests address these by position: 0 hut, 1 farm, 2 station, 3 potter, 4 site. The worker list
    // holds the same five records in another order, so a reader that simply reused the order of
    // placedLbs would be noticed.
    save.placedLbs = {hut, farm, station, potter, site};
    save.workerPrioList = {station, farm, potter, hut, site};
    save.hiredAdvisors = {0, 99, 5};
    save.lastImpAction = 20;
    save.lastExtraTax = -100;
    // The second spot has no building. An absent reference has to come back as absent and not as
    // an error.
    save.currentFireSpots = {FireSpot{potter, 7}, FireSpot{nullptr, 15}};
    save.earthQuakeBlds = {farm};
    save.hasBuiltWarehouse = true;
    save.conflictData = ConflictData{.avoidChance = 0.6f,
                                     .enemyCity = 2,
                                     .playerAxemen = 8,
                                     .playerArchers = 4,
                                     .enemyAxemen = 12,
                                     .enemyArchers = 3,
                                     .defenses = 2,
                                     .battleType = 4,
                                     .playerWon = true,
                                     .armyHome = false,
                                     .battleMonth = 42,
                                     .returnMonth = 45,
                                     .playerAxemenLosses = 2,
                                     .playerArcherLosses = 1};
    save.expeditionData = ExpeditionData{.destination = 3, .returnMonth = 50};
    save.waitingInterractions = {Interraction{"gift0", 41, 1}, Interraction{"breakFree", 42, 2}};
    save.lastAiAttack = 36;
    save.items.treasury = -35;
    save.items.authority = -999;
    save.items.workerSupply = 40;
    save.items.workerDemand = 38;
    save.items.stockpileCapacity = 999;
    save.items.foodStockpile = 20;
    save.items.clayStockpile = 7;
    // Must equal the sum of the goods, 20 + 7, or the save is refused.
    save.items.currentStockpile = 27;
    save.items.axemen = 8;
    save.items.archers = 4;
    save.items.treasuryLowMonths = 100;
    save.items.greatProjProgress = 255;
    save.campaign = *CampaignMaker{}.make("Abdju campaign");
    save.campaign.currentEpisodeIndex = 1;
    save.campaign.episodes[1].epStartMonth = 24;
    // The text holds characters that JSON must escape, and a two-byte UTF-8 letter. The literal is
    // split because the c of "crit" is a hex digit and would otherwise be read as part of the
    // escape before it.
    save.campaign.episodes[1].descText +=
        "\n\"Quoted\", tabbed\tand \xc3\xa9"
        "crit";
    // The length is passed because a string built from the pointer alone would end at the leading
    // zero byte and add nothing. A writer that treats texts as zero-terminated would lose this
    // tail.
    save.campaign.episodes[1].descText += std::string("\0end", 4);
    save.campaign.episodes[0].goals[0].current = -1000;
    save.campaign.episodes[0].goals[0].achieved = true;
    save.campaign.cities.at(1).lb = station;
    save.campaign.cities.at(1).trading = true;
    save.campaign.cities.at(1).opinion = -10;
    save.campaign.cities.at(1).xPos = 312.625f;
    save.campaign.cities.at(2).opinion = 10;
    save.freeMode = true;
    return save;
}

std::string idOf(const LbRef& lb) {
    return lb ? lb->id : "<none>";
}

std::vector<std::string> idsOf(const std::vector<LbRef>& list) {
    std::vector<std::string> ids;
    for (const auto& lb : list) {
        ids.push_back(idOf(lb));
    }
    return ids;
}

// The campaign with its trade-station references replaced by the stations' ids.
Campaign withoutStations(Campaign camp, std::vector<std::string>& stations) {
    // The campaign was passed by value, so clearing the references leaves the caller's cities
    // intact. They have to go because references from two separate saves point at different
    // objects and would compare unequal even when the buildings match. One entry is added for each
    // city, in city order.
    for (auto& city : camp.cities) {
        stations.push_back(idOf(city.lb));
        city.lb.reset();
    }
    return camp;
}

// Buildings are compared by content once, through placedLbs; other places that refer to them are
// compared by id. A failed ASSERT leaves only this helper, and the calling test goes on.
void expectSameSave(const SaveData& a, const SaveData& b) {
    EXPECT_EQ(a.totalDays, b.totalDays);
    // The sizes must match before the loop, which indexes both lists with one counter.
    ASSERT_EQ(a.placedLbs.size(), b.placedLbs.size());
    for (std::size_t i = 0; i < a.placedLbs.size(); ++i) {
        EXPECT_EQ(*a.placedLbs[i], *b.placedLbs[i]) << "placedLbs[" << i << "]";
    }
    EXPECT_EQ(idsOf(a.workerPrioList), idsOf(b.workerPrioList));
    EXPECT_EQ(a.hiredAdvisors, b.hiredAdvisors);
    EXPECT_EQ(a.lastDisasterTime, b.lastDisasterTime);
    EXPECT_EQ(a.fireStrength, b.fireStrength);
    EXPECT_EQ(a.lastImpAction, b.lastImpAction);
    EXPECT_EQ(a.lastExtraTax, b.lastExtraTax);
    ASSERT_EQ(a.currentFireSpots.size(), b.currentFireSpots.size());
    for (std::size_t i = 0; i < a.currentFireSpots.size(); ++i) {
        EXPECT_EQ(idOf(a.currentFireSpots[i].lb), idOf(b.currentFireSpots[i].lb));
        EXPECT_EQ(a.currentFireSpots[i].duration, b.currentFireSpots[i].duration);
    }
    EXPECT_EQ(idsOf(a.earthQuakeBlds), idsOf(b.earthQuakeBlds));
    EXPECT_EQ(a.hasBuiltWarehouse, b.hasBuiltWarehouse);
    EXPECT_EQ(a.conflictData, b.conflictData);
    EXPECT_EQ(a.expeditionData, b.expeditionData);
    EXPECT_EQ(a.waitingInterractions, b.waitingInterractions);
    EXPECT_EQ(a.lastAiAttack, b.lastAiAttack);
    EXPECT_EQ(a.items, b.items);
    std::vector<std::string> stationsA;
    std::vector<std::string> stationsB;
    EXPECT_EQ(withoutStations(a.campaign, stationsA), withoutStations(b.campaign, stationsB));
    EXPECT_EQ(stationsA, stationsB);
    EXPECT_EQ(a.freeMode, b.freeMode);
}

// Every building reference of `save` is one of its placedLbs records, not a copy.
void expectShared(const SaveData& save) {
    // The search compares references and not contents, so an equal copy of a placed building does
    // not count.
    const auto placed = [&](const LbRef& lb) {
        return std::find(save.placedLbs.begin(), save.placedLbs.end(), lb) != save.placedLbs.end();
    };
    for (const auto& lb : save.workerPrioList) {
        EXPECT_TRUE(placed(lb)) << lb->id;
    }
    for (const auto& lb : save.earthQuakeBlds) {
        EXPECT_TRUE(placed(lb)) << lb->id;
    }
    for (const auto& spot : save.currentFireSpots) {
        // A fire spot may have no building, and so may a city; only a reference that is set must
        // be a placed one.
        EXPECT_TRUE(!spot.lb || placed(spot.lb));
    }
    for (const auto& city : save.campaign.cities) {
        EXPECT_TRUE(!city.lb || placed(city.lb)) << city.name;
    }
}

std::string documentOf(const SaveData& save) {
    std::string document;
    std::string error;
    // EXPECT and not ASSERT, since an ASSERT can only be used in a function that returns nothing.
    // After a failure the caller still gets whatever text there is.
    EXPECT_TRUE(writeSaveDocument(save, document, error)) << error;
    return document;
}

TEST_F(SaveDocument, RoundTripGivesEqualRecordsThatStayShared) {
    const SaveData original = richSave();
    const std::string document = documentOf(original);

    SaveData loaded;
    std::string error;
    ASSERT_TRUE(readSaveDocument(document, loaded, error)) << error;
    expectSameSave(original, loaded);
    expectShared(loaded);

    // A change through one path is seen through the others.
    loaded.workerPrioList[0]->storedProduce = 9;
    // The station is first in the worker list, third in placedLbs and the lb of city 1; one write
    // must reach all three.
    EXPECT_EQ(loaded.placedLbs[2]->storedProduce, 9);
    EXPECT_EQ(loaded.campaign.cities[1].lb->storedProduce, 9);
    // The farm, saved as inactive, is the only earthquake building and stands at placedLbs[1].
    loaded.earthQuakeBlds[0]->active = true;
    EXPECT_TRUE(loaded.placedLbs[1]->active);

    // The content is written the same way every time: what was read writes the same document.
    loaded.workerPrioList[0]->storedProduce = original.placedLbs[2]->storedProduce;
    loaded.placedLbs[1]->active = false;
    EXPECT_EQ(documentOf(loaded), document);
}

TEST_F(SaveDocument, FloatsReadBackBitForBit) {
    // Covers signed zero, values below the normal range down to the smallest float, the largest
    // float, the smallest normal magnitude, and 2 to the 24th, beyond which floats no longer hold
    // every whole number.
    const std::vector<float> values = {
        0.0f,     -0.0f,         100.0f,           0.95f,      1.0f / 3.0f, 1e-40f,
        1.4e-45f, 3.4028235e38f, -1.17549435e-38f, 16777216.0f};
    SaveData save;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The index serves as x, so no two buildings share an id or a tile, which the writer would
        // refuse.
        auto lb = building(std::to_string(i) + " 0", 0, static_cast<std::uint8_t>(i), 0);
        lb->yPos = values[i];
        save.placedLbs.push_back(lb);
    }
    SaveData loaded;
    std::string error;
    ASSERT_TRUE(readSaveDocument(documentOf(save), loaded, error)) << error;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Bits are compared because -0.0 == 0.0 holds, so a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.placedLbs[i]->yPos),
                  std::bit_cast<std::uint32_t>(values[i]))
            << values[i];
    }
    // The row of the third value, 100: it must be written in short form with a decimal point, as
    // 100.0, which keeps it recognisable as a float.
    EXPECT_NE(documentOf(save).find("[\"2 0\",0,0,true,14,true,2,0,100.0,"), std::string::npos);
}

TEST_F(SaveDocument, EveryCampaignAndSandboxRoundTrips) {
    for (const std::string city : {"Zawty", "Abdju", "Lahun", "Qoseir", "Djanet", "Abu",
                                   "Men-nefer", "Kher Neter", "Waset"}) {
        for (const std::string kind : {" campaign", " sandbox"}) {
            SaveData save;
            // The city and the suffix together form the name that make() looks up, so the space at
            // the start of each suffix matters.
            save.campaign = *CampaignMaker{}.make(city + kind);
            SaveData loaded;
            std::string error;
            ASSERT_TRUE(readSaveDocument(documentOf(save), loaded, error)) << city + kind << error;
            EXPECT_EQ(loaded.campaign, save.campaign) << city + kind;
        }
    }
    // A default save has no buildings, cities or episodes. It must still be written and read, so
    // the checks on indexes and references have to accept empty lists.
    SaveData empty;
    SaveData loaded;
    std::string error;
    ASSERT_TRUE(readSaveDocument(documentOf(empty), loaded, error)) << error;
    expectSameSave(empty, loaded);
}

using test::resealed;
using test::row;

TEST_F(SaveDocument, DamagedDocumentsAreRefusedWithAReasonAndChangeNothing) {
    using Edit = std::function<void(rapidjson::Value&, rapidjson::Document&)>;
    const std::string good = documentOf(richSave());
    // Edits the content and gives it a matching checksum again. Without that, each of these cases
    // would stop at the checksum and never reach the check it is meant for.
    const auto edited = [&](Edit edit) { return resealed(good, edit); };
    // Passes the whole document as both arguments, so an edit reaches the members beside the
    // content, such as format and version. The checksum is left as it was.
    const auto header = [&](Edit edit) {
        rapidjson::Document doc;
        doc.Parse(good.data(), good.size());
        edit(doc, doc);
        rapidjson::StringBuffer whole;
        rapidjson::Writer<rapidjson::StringBuffer> out(whole);
        doc.Accept(out);
        return std::string(whole.GetString());
    };
    std::string tampered = good;
    // The search text is 16 characters long and its replacement as well. The result is still valid
    // JSON with a plausible day, so only the checksum can tell that it was changed.
    tampered.replace(tampered.find("\"totalDays\":1234"), 16, "\"totalDays\":1235");

    struct Case {
        const char* what;
        std::string document;
        std::string reason;
    };
    // The reason is searched for within the error, so an entry may give just the telling part.
    // List positions in the reasons count from zero and refer to the order in richSave().
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), "not a JSON document"},
        {"empty", "", "not a JSON document"},
        {"not JSON", "Abdju, year 3", "not a JSON document"},
        {"JSON but no save", "[1, 2, 3]", "not a save file"},
        {"nested beyond any stack", std::string(1000000, '['), "not a JSON document"},
        {"other format", header([](auto& d, auto& doc) {
             d["format"].SetString("other-game", doc.GetAllocator());
         }),
         "not a save file of this game"},
        {"newer version",
         header([](auto& d, auto&) { d["version"].SetInt(saveFormatVersion + 1); }),
         "newer version of the game (format " + std::to_string(saveFormatVersion + 1)},
        {"unknown version", header([](auto& d, auto&) { d["version"].SetInt(0); }),
         "unknown format version 0"},
        {"checksum mismatch", tampered, "checksum does not match"},
        {"missing field", edited([](auto& c, auto&) { c["items"].RemoveMember("authority"); }),
         "items.authority: missing"},
        {"field given twice", edited([](auto& c, auto& doc) {
             // AddMember does not look for an existing name, so the object now holds two values
             // for authority. The reader must refuse this and not pick one of them.
             c["items"].AddMember("authority", 3, doc.GetAllocator());
         }),
         "items: the field \"authority\" is given twice"},
        {"wrong type",
         edited([](auto& c, auto& doc) { c["freeMode"].SetString("yes", doc.GetAllocator()); }),
         "freeMode: not true or false"},
        {"fraction for a whole number",
         edited([](auto& c, auto&) { c["lastAiAttack"].SetDouble(3.5); }),
         "lastAiAttack: not a whole number"},
        {"beyond its type", edited([](auto& c, auto&) { row(c["placedLbs"], 0)[6].SetInt(256); }),
         "placedLbs[0].xPos: a number outside 0..255"},
        {"authority beyond its clamp",
         edited([](auto& c, auto&) { c["items"]["authority"].SetInt(1000); }),
         "items.authority: 1000 is outside -999..999"},
        {"rotation beyond 0..3",
         edited([](auto& c, auto&) { row(c["placedLbs"], 1)[9].SetInt(4); }),
         "placedLbs[1].rotation: 4 is outside 0..3"},
        {"opinion beyond -10..10",
         edited([](auto& c, auto&) { row(c["campaign"]["cities"], 2)[22].SetInt(11); }),
         "campaign.cities[2].opinion: 11 is outside -10..10"},
        {"unknown goal type",
         edited([](auto& c, auto&) { row(row(c["campaign"]["episodes"], 0)[3], 0)[0].SetInt(40); }),
         "campaign.episodes[0].goals[0].type: 40 is outside 0..39"},
        {"table field given twice", edited([](auto& c, auto& doc) {
             // Column 1 is the type. Renaming it creates a second "variant" and at the same time
             // removes "type"; the duplicate is what gets reported.
             c["placedLbs"]["fields"][1].SetString("variant", doc.GetAllocator());
         }),
         "placedLbs: the field \"variant\" is given twice"},
        {"table without a field", edited([](auto& c, auto& doc) {
             // An unknown column alone would be passed over, so the refusal is due to the missing
             // type.
             c["placedLbs"]["fields"][1].SetString("kind", doc.GetAllocator());
         }),
         "placedLbs: the table has no field \"type\""},
        {"short row", edited([](auto& c, auto&) { row(c["placedLbs"], 3).PopBack(); }),
         "placedLbs[3]: not a row of 28 values"},
        {"worker list names no building", edited([](auto& c, auto& doc) {
             c["workerPrioList"][2].SetString("99 99", doc.GetAllocator());
         }),
         "workerPrioList[2]: names no building of placedLbs (\"99 99\")"},
        {"trade station names no building", edited([](auto& c, auto& doc) {
             row(c["campaign"]["cities"], 1)[8].SetString("1 1", doc.GetAllocator());
         }),
         "campaign.cities[1].lb: names no building"},
        {"duplicate building ids", edited([](auto& c, auto& doc) {
             // The potter takes the farm's id. References are stored as ids, so two buildings with
             // one id would leave them ambiguous; the later of the two is reported.
             row(c["placedLbs"], 3)[0].SetString("20 30", doc.GetAllocator());
         }),
         "placedLbs[3]: the id \"20 30\" is also another building's"},
        {"building listed twice", edited([](auto& c, auto& doc) {
             // The hut already stands at position 3 of the list. Putting it at 0 as well makes
             // position 3 the repeat, and that is the index reported.
             c["workerPrioList"][0].SetString("10 12", doc.GetAllocator());
         }),
         "workerPrioList[3]: a building listed twice"},
        {"two advisor slots", edited([](auto& c, auto&) { c["hiredAdvisors"].PopBack(); }),
         "hiredAdvisors: 2 slots instead of 3"},
        {"episode index beyond the episodes",
         edited([](auto& c, auto&) { c["campaign"]["currentEpisodeIndex"].SetInt(200); }),
         "campaign.currentEpisodeIndex: 200 names no episode"},
        {"interaction with no city",
         edited([](auto& c, auto&) { row(c["waitingInterractions"], 1)[2].SetInt(60); }),
         "waitingInterractions[1].city: 60 names no city"},
        {"a calendar before its start",
         edited([](auto& c, auto&) { c["totalDays"].SetInt(-100000); }),
         "totalDays: -100000 is outside 0..36000000"},
        {"a production timer at the end of the numbers", edited([](auto& c, auto&) {
             row(c["placedLbs"], 1)[16].SetInt(std::numeric_limits<int>::max());
         }),
         "placedLbs[1].nextProduction: 2147483647 is outside 0..36000000"},
        {"a month stamp far before the calendar",
         edited([](auto& c, auto&) { c["lastImpAction"].SetInt(std::numeric_limits<int>::min()); }),
         "lastImpAction: -2147483648 is outside -36000000..36000000"},
        {"a building of no width",
         edited([](auto& c, auto&) { row(c["placedLbs"], 0)[10].SetInt(0); }),
         "placedLbs[0].width: 0 is outside 1..255"},
        {"two buildings on one tile", edited([](auto& c, auto&) {
             // Moves the potter's single tile to (21, 31), inside the farm's 3 by 2 tiles from
             // (20, 30).
             row(c["placedLbs"], 3)[6].SetInt(21);
             row(c["placedLbs"], 3)[7].SetInt(31);
         }),
         "placedLbs[3]: stands on tile (21, 31) of placedLbs[1]"},
        {"a negative stockpile", edited([](auto& c, auto&) {
             c["items"]["clayStockpile"].SetInt(-3);
             // The total is lowered to 20 - 3 = 17 to match, so that the sum is right and only the
             // negative good is left to object to.
             c["items"]["currentStockpile"].SetInt(17);
         }),
         "items.clayStockpile: -3 is outside 0..32767"},
        {"a negative army", edited([](auto& c, auto&) { c["items"]["axemen"].SetInt(-1); }),
         "items.axemen: -1 is outside 0..32767"},
        {"a store whose total wraps round", edited([](auto& c, auto&) {
             c["items"]["foodStockpile"].SetInt(32767);
             // 32767 food and 7 clay make 32774, which wraps round to 32774 - 65536 = -32762 in 16
             // bits. A sum check done in 16 bits would accept this total; the range check refuses
             // it.
             c["items"]["currentStockpile"].SetInt(-32762);
         }),
         "items.currentStockpile: -32762 is outside 0..32767"},
        {"a store total beyond what it counts",
         edited([](auto& c, auto&) { c["items"]["foodStockpile"].SetInt(32767); }),
         "items.currentStockpile: 27 is not the sum of the stockpiles, 32774"},
        {"a text cut inside a character", edited([](auto& c, auto& doc) {
             // The byte c3 announces a two-byte character, but the text ends right after it.
             row(c["campaign"]["episodes"], 1)[1].SetString("Abdju \xc3", doc.GetAllocator());
         }),
         "campaign.episodes[1].epName: not UTF-8 text"},
        {"a text with an overlong slash", edited([](auto& c, auto& doc) {
             // The bytes c0 af spell a slash in two bytes where one is enough. UTF-8 forbids such
             // longer forms, since they would hide the character from a plain search.
             row(c["campaign"]["cities"], 0)[1].SetString("Abu\xc0\xaf", doc.GetAllocator());
         }),
         "campaign.cities[0].name: not UTF-8 text"},
        {"a text with an encoded surrogate", edited([](auto& c, auto& doc) {
             // These three bytes encode U+D800, half of a UTF-16 pair, which is not a character of
             // its own and has no valid UTF-8 form.
             c["campaign"]["campName"].SetString("\xed\xa0\x80", doc.GetAllocator());
         }),
         "campaign.campName: not UTF-8 text"},
    };

    for (const auto& c : cases) {
        // The target starts with recognisable contents, so a reader that fills it before all
        // checks have passed is caught even though it returns false.
        SaveData target;
        target.totalDays = 4242;
        target.placedLbs = {building("1 1", bld::hut, 1, 1)};
        const LbRef kept = target.placedLbs[0];
        std::string error;
        EXPECT_FALSE(readSaveDocument(c.document, target, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(target.totalDays, 4242) << c.what;
        // Must hold before the next line takes the first element. That line compares the
        // reference, so replacing the building with an equal one would fail too.
        ASSERT_EQ(target.placedLbs.size(), 1u) << c.what;
        EXPECT_EQ(target.placedLbs[0], kept) << c.what;
        EXPECT_TRUE(target.campaign.episodes.empty()) << c.what;
    }
}

// A file of our version with fields this game does not know, and a table whose columns stand in
// another order, reads as the file without them, and writes back as this game writes it.
TEST_F(SaveDocument, FieldsThisGameDoesNotKnowArePassedOver) {
    const SaveData original = richSave();
    const std::string good = documentOf(original);
    const std::string extended = resealed(good, [](auto& c, auto& doc) {
        auto& a = doc.GetAllocator();
        c.AddMember("weather", "dry", a);
        c["items"].AddMember("gems", 3, a);
        auto& fields = c["placedLbs"]["fields"];
        // The new column goes last and then changes places with the id in column 0. The rows get
        // the same two steps, so names and values still line up, and a reader that goes by
        // position would take "ochre" for an id.
        fields.PushBack("colour", a);
        fields[0].Swap(fields[fields.Size() - 1]);
        for (auto& row : c["placedLbs"]["rows"].GetArray()) {
            row.PushBack("ochre", a);
            row[0].Swap(row[row.Size() - 1]);
        }
    });
    // Guards against an edit that had no effect, which would let the rest of the test pass without
    // proving anything.
    ASSERT_NE(extended, good);

    SaveData loaded;
    std::string error;
    ASSERT_TRUE(readSaveDocument(extended, loaded, error)) << error;
    expectSameSave(original, loaded);
    expectShared(loaded);
    // The unknown fields are dropped and the columns are back in their usual order, so the text
    // equals the one before the additions.
    EXPECT_EQ(documentOf(loaded), good);
}

TEST_F(SaveDocument, StateThatWouldNotReadBackIsNotWritten) {
    struct Case {
        const char* what;
        std::function<void(SaveData&)> spoil;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a copy in the worker list",
         [](SaveData& s) {
             // The copy has the farm's id and contents but is another object. By id alone it would
             // look right, yet reading it back would turn two separate records into one, so the
             // writer goes by identity.
             s.workerPrioList[1] = std::make_shared<LocalBuilding>(*s.placedLbs[1]);
         },
         "workerPrioList[1]: a building that is not in placedLbs (\"20 30\")"},
        {"a station that is not placed",
         [](SaveData& s) { s.campaign.cities[1].lb = building("3 3", bld::tradeStation, 3, 3); },
         "campaign.cities[1].lb: a building that is not in placedLbs"},
        {"a building placed twice", [](SaveData& s) { s.placedLbs.push_back(s.placedLbs[0]); },
         "placedLbs[5]: the same building as an earlier element"},
        {"two buildings with one id", [](SaveData& s) { s.placedLbs[4]->id = s.placedLbs[0]->id; },
         "placedLbs[4]: the id \"10 12\" is also another building's"},
        {"authority beyond its clamp", [](SaveData& s) { s.items.authority = 1200; },
         "items.authority: 1200 is outside -999..999"},
        {"a position that is no number",
         [](SaveData& s) { s.placedLbs[0]->yPos = std::numeric_limits<float>::quiet_NaN(); },
         "placedLbs[0].yPos: not a finite number"},
        {"a trade partner that is no city", [](SaveData& s) { s.placedLbs[2]->tradeCity = 40; },
         "placedLbs[2].tradeCity: 40 names no city"},
        {"a building on another's tiles",
         [](SaveData& s) {
             // Puts the hut on the farm's corner tile (22, 30). The hut comes first in placedLbs,
             // so the farm at position 1 is the one reported as standing on taken ground.
             s.placedLbs[0]->xPos = 22;
             s.placedLbs[0]->zPos = 30;
         },
         "placedLbs[1]: stands on tile (22, 30) of placedLbs[0]"},
        {"a store total out of step with its goods",
         [](SaveData& s) { s.items.currentStockpile = 5; },
         "items.currentStockpile: 5 is not the sum of the stockpiles, 27"},
    };
    for (const auto& c : cases) {
        // Built anew for each case. A copied SaveData would still share its building records, and
        // what one case spoils would carry over into the next.
        SaveData save = richSave();
        c.spoil(save);
        // A refused save must leave the output string alone, without even a partly written
        // document in it.
        std::string document = "untouched";
        std::string error;
        EXPECT_FALSE(writeSaveDocument(save, document, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(document, "untouched") << c.what;
    }
}

TEST_F(SaveDocument, BuildingsMustStandWithinTheCitysTiles) {
    struct Case {
        std::uint8_t x, z, width, depth;
        int side;
        bool fits;
    };
    // A building fits when position plus size does not exceed the side: 95 + 5 = 100 fits, 95 + 6
    // = 101 does not. In the last case 250 + 6 = 256 no longer fits a byte, so the sum must be
    // taken in a wider type, or it would wrap to 0.
    const Case cases[] = {
        {95, 95, 5, 5, 100, true}, {99, 99, 5, 5, 100, false}, {95, 0, 6, 1, 100, false},
        {0, 95, 1, 6, 100, false}, {0, 0, 1, 1, 0, false},     {250, 250, 6, 6, 256, true},
    };
    for (const auto& c : cases) {
        auto lb = building("b", 0, c.x, c.z);
        lb->width = c.width;
        lb->depth = c.depth;
        const std::string fault = checkBuildingsOnGrid({building("a", 0, 0, 0), lb}, c.side);
        // The unary plus turns the byte values into ints; without it they would be printed as
        // characters.
        EXPECT_EQ(fault.empty(), c.fits)
            << +c.x << " " << +c.z << " on " << c.side << ": " << fault;
    }
    auto lb = building("b", 0, 99, 99);
    lb->width = lb->depth = 5;
    // The building is now alone in the list, so it is number 0. The whole text is compared here,
    // where the cases above only ask whether there is a fault.
    EXPECT_EQ(checkBuildingsOnGrid({lb}, 100),
              "placedLbs[0]: 5 by 5 tiles at (99, 99) run off the city's 100 by 100 tiles");
}

TEST_F(SaveFile, NamedByCityAndVersion) {
    EXPECT_EQ(saveFileName("/data", "Abdju", 0), std::filesystem::path("/data/Abdju_0.sav"));
    EXPECT_EQ(saveFileName("/data", "Abu sandbox", 1),
              std::filesystem::path("/data/Abu sandbox_1.sav"));
}

// Separators of either kind are refused, the backslash included, and the answer is no name at all
// instead of a cleaned-up one. Callers must therefore check the result before using it.
TEST_F(SaveFile, ACityNameThatWouldLeadOutOfTheFolderNamesNoFile) {
    for (const char* city : {"../victim", "/tmp/victim", "a/b", "..\\victim"}) {
        EXPECT_EQ(saveFileName("/data", city, 0), std::nullopt) << city;
    }
}

TEST_F(SaveFile, WrittenFileReadsBackAndAMissingOneIsSaidSo) {
    const auto file = saveFileName(folder.path(), "Abdju", 0).value();
    SaveData target;
    target.totalDays = 7;
    // A file that does not exist has its own status, apart from a damaged one, and leaves the
    // target untouched.
    EXPECT_EQ(readSaveFile(file, target).status, SaveReadResult::Status::missing);
    EXPECT_EQ(target.totalDays, 7);

    const SaveData original = richSave();
    std::string error;
    ASSERT_TRUE(writeSaveFile(file, original, error)) << error;
    const auto result = readSaveFile(file, target);
    ASSERT_EQ(result.status, SaveReadResult::Status::loaded) << result.reason;
    expectSameSave(original, target);
    expectShared(target);
    // The content goes to a temporary file beside the real one first; after a successful write
    // none may be left behind.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(SaveFile, DamagedFileIsKeptAsideAndNothingIsLoaded) {
    const auto file = saveFileName(folder.path(), "Lahun", 0).value();
    std::string error;
    ASSERT_TRUE(writeSaveFile(file, richSave(), error)) << error;
    std::string whole;
    ASSERT_TRUE(platform::readWholeFile(file, whole, error));
    // Without its last 40 bytes the JSON is never closed, so the parser rejects it before any
    // checksum is compared. The cut text is written through the platform call because
    // writeSaveFile() takes only a SaveData.
    const std::string cut = whole.substr(0, whole.size() - 40);
    ASSERT_TRUE(platform::writeFileAtomically(file, cut, error));

    SaveData target;
    target.totalDays = 7;
    const auto result = readSaveFile(file, target);
    EXPECT_EQ(result.status, SaveReadResult::Status::damaged);
    EXPECT_NE(result.reason.find("not a JSON document"), std::string::npos) << result.reason;
    EXPECT_EQ(target.totalDays, 7);
    // The damaged file is moved and not copied: its old name is free again, and its bytes are kept
    // unchanged under the .bad name.
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(result.keptAside, std::filesystem::path(file.string() + ".bad"));
    std::string aside;
    ASSERT_TRUE(platform::readWholeFile(result.keptAside, aside, error));
    EXPECT_EQ(aside, cut);

    // Once aside, the city reads as having no save, and a second damaged file gets its own name.
    EXPECT_EQ(readSaveFile(file, target).status, SaveReadResult::Status::missing);
    // The first .bad file still exists, so the next one takes .bad2 and does not overwrite it.
    ASSERT_TRUE(platform::writeFileAtomically(file, "junk", error));
    EXPECT_EQ(readSaveFile(file, target).keptAside, std::filesystem::path(file.string() + ".bad2"));
}

// The read limit must stay far above any city: here a building on every tile of the map, every
// number as wide as a save allows.
TEST_F(SaveFile, EvenAFullMapSavesFarBelowTheReadLimit) {
    SaveData save;
    // Extreme values on purpose: these dates and the byte fields at 255 make the rows long, while
    // still lying within the ranges that the writer accepts.
    save.totalDays = lastCalendarDay;
    save.campaign = *CampaignMaker{}.make("Abdju campaign");
    for (int x = 0; x < 100; ++x) {
        for (int z = 0; z < 100; ++z) {
            auto lb = std::make_shared<LocalBuilding>();
            lb->type = bld::mansion;
            lb->variant = 1;
            lb->xPos = static_cast<std::uint8_t>(x);
            lb->zPos = static_cast<std::uint8_t>(z);
            lb->id = std::to_string(x) + " " + std::to_string(z);
            lb->yPos = -1234.5678f;
            lb->width = 1;
            lb->depth = 1;
            lb->accessX = 99;
            lb->accessZ = 99;
            lb->placed = true;
            lb->constructionCompletionMonth = -lastCalendarDay;
            lb->nextProduction = lastCalendarDay;
            lb->storedProduce = 255;
            lb->foodStock = 255;
            lb->linnenStock = 255;
            lb->unhappyTime = 10;
            save.placedLbs.push_back(lb);
        }
    }
    // Reverse order. Each building appears in the file a second time through its id, which adds to
    // the size.
    save.workerPrioList.assign(save.placedLbs.rbegin(), save.placedLbs.rend());
    const auto file = saveFileName(folder.path(), "Abdju", 0).value();
    std::string error;
    ASSERT_TRUE(writeSaveFile(file, save, error)) << error;
    // Leaves a factor of eight between this file and the limit, so a new column or two does not
    // bring a full city near it.
    EXPECT_LT(std::filesystem::file_size(file) * 8, platform::dataFileLimit);
    SaveData read;
    EXPECT_EQ(readSaveFile(file, read).status, SaveReadResult::Status::loaded);
    // 100 by 100 tiles with one building on each.
    EXPECT_EQ(read.placedLbs.size(), 10000u);
}

TEST_F(SaveFile, FailedWriteLeavesTheOldFileWhole) {
    const auto file = saveFileName(folder.path(), "Abu", 1).value();
    std::string error;
    ASSERT_TRUE(writeSaveFile(file, richSave(), error)) << error;
    std::string before;
    ASSERT_TRUE(platform::readWholeFile(file, before, error));

    // The temporary file's place is taken, so the new content cannot be written.
    std::filesystem::create_directory(file.string() + ".tmp");
    // The day differs from the first save, so if the file were replaced after all, the final
    // comparison of bytes would show it.
    SaveData changed = richSave();
    changed.totalDays = 99999;
    EXPECT_FALSE(writeSaveFile(file, changed, error));
    EXPECT_FALSE(error.empty());

    // State that cannot be saved does not replace the file either.
    changed.items.authority = 5000;
    // The obstacle is removed so that the second failure can only come from the authority of 5000,
    // which the error must name.
    std::filesystem::remove(file.string() + ".tmp");
    EXPECT_FALSE(writeSaveFile(file, changed, error));
    EXPECT_NE(error.find("items.authority"), std::string::npos) << error;

    std::string after;
    ASSERT_TRUE(platform::readWholeFile(file, after, error));
    // Compares the raw bytes after both failures: the old save must be exactly what it was, not
    // just still readable.
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace nc
