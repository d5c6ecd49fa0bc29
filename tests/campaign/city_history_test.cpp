/*
 * Follows a city's monthly history from play to disk and back. Each month that passes adds a row
 * and writes the file beside the save, so the tests roll months in a small Abdju and compare the
 * rows in memory, the rows on disk and the save. The file's text format is also checked alone,
 * without a game. The remaining tests damage the file or block its writing, and expect the city to
 * play on and its saves to go through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "campaign/city_history.hpp"
#include "campaign/city_history_file.hpp"
#include "campaign/flow_fixture.hpp"
#include "city/construction_lifecycle.hpp"
#include "platform/atomic_file.hpp"

namespace nc::test {

namespace {

class CityHistoryTest : public FlowTest {
  protected:
    // Looked up anew on each call, so that no reference is carried across a restart().
    CityHistory& history() { return global().history; }
    std::filesystem::path historyFile() const { return folder.path() / "Abdju_history.json"; }

    // Abdju with two huts, a market, a well and a farm, every site finished.
    void playAbdju() {
        startStockedAbdju();
        items().foodStockpile = 80;
        // Only the first entry spells out std::tuple; the braces after it take their type from
        // that one.
        for (const auto& [type, x, z] : {std::tuple{bld::hut, 44, 28},
                                         {bld::hut, 44, 25},
                                         {bld::market, 48, 28},
                                         {bld::well, 52, 29},
                                         {bld::grainFarm, 45, 35}}) {
            ASSERT_TRUE(place(type, x, z)) << type;
        }
        cs().finishAllConst();
    }

    // Ticks day by day until the month number changes, so the day's own events and the month's
    // both run. Setting the date directly would skip them.
    void rollMonth() {
        const int month = TimeScript::r->totalMonths;
        while (TimeScript::r->totalMonths == month) {
            TimeScript::r->dayTick();
        }
    }

    // Compares just the start of a line, which leaves the reason that follows it free to change.
    bool logged(const std::string& start) const {
        const auto& lines = scene->log().lines();
        return std::ranges::any_of(lines,
                                   [&](const std::string& l) { return l.starts_with(start); });
    }

    // Uses EXPECT because ASSERT needs a function that returns nothing. After a failure the caller
    // gets whatever was read.
    std::vector<HistoryRow> rowsOnDisk() const {
        std::string content;
        std::string error;
        std::vector<HistoryRow> rows;
        EXPECT_TRUE(platform::readWholeFile(historyFile(), content, error)) << error;
        EXPECT_TRUE(parseHistory(content, rows, error)) << error;
        return rows;
    }
};

TEST_F(CityHistoryTest, EachMonthsRowHoldsWhatThatMonthsSaveHolds) {
    playAbdju();
    // Fourteen months run past the end of a twelve-month year, so a row number that began again
    // each year would show.
    for (int month = 1; month <= 14; ++month) {
        SCOPED_TRACE(month);
        rollMonth();
        SaveData saved;
        ASSERT_EQ(readSaveFile(saveFile("Abdju", GlobalScript::currentSave), saved).status,
                  SaveReadResult::Status::loaded);
        const HistoryRow& row = history().rows().back();
        // Months are 30 days long and counted from the start: a save at day 60 belongs to row 2.
        EXPECT_EQ(row.month, saved.totalDays / 30);
        EXPECT_EQ(row.treasury, saved.items.treasury);
        for (std::size_t i = 0; i < goods.size(); ++i) {
            // The goods table gives the order of row.stock and the store member behind each entry,
            // so one index serves both sides.
            EXPECT_EQ(row.stock[i], saved.items.*goods[i].stockpile) << goods[i].name;
        }
        EXPECT_EQ(row.workers, saved.items.workerSupply);
        EXPECT_EQ(row.jobs, saved.items.workerDemand);
        // Counted afresh from the saved buildings, finished homes only, and not taken from any
        // total the game keeps.
        EXPECT_EQ(row.households, std::ranges::count_if(saved.placedLbs, [](const LbRef& lb) {
                      return lb->constCompleted && isHousehold(lb->type);
                  }));
        EXPECT_EQ(rowsOnDisk(), history().rows());
    }
    EXPECT_EQ(history().rows().size(), 14u);
    // Keeps the household comparison above from passing on nothing but zeros.
    EXPECT_GT(history().rows().front().households, 0);
}

TEST(CityHistoryFile, RowsReadBackAsTheyWereWritten) {
    // The first row has negative numbers and a name with a quote, a backslash and a line break,
    // which must be escaped to survive. The second leaves nearly everything at its default, with
    // no opinions at all.
    const std::vector<HistoryRow> rows = {
        {.month = 3,
         .episode = 1,
         .treasury = -40,
         .households = 2,
         .workers = 1,
         .jobs = 4,
         .authority = 15,
         .stock = {1, 2, 3, 4, 5, 6, 7, -8},
         .axemen = 2,
         .archers = 1,
         .opinions = {{"Abu", -3}, {"Qu\"ote\\d\n", 6}}},
        {.month = 4, .stock = {}, .opinions = {}},
    };
    const std::string document = historyDocument(rows);
    std::vector<HistoryRow> read;
    std::string error;
    ASSERT_TRUE(parseHistory(document, read, error)) << error << "\n" << document;
    EXPECT_EQ(read, rows);
}

TEST_F(CityHistoryTest, ADamagedFileIsKeptAsideAndTheRowsBeginAgain) {
    const HistoryRow good{.month = 1, .stock = {}, .opinions = {{"Abu", 3}}};
    const std::string whole = historyDocument({good});
    const std::string damages[] = {
        whole.substr(0, whole.size() / 2),
        "[]",
        R"({"rows": [3]})",
        // A row without its treasury, a row without a good, and months that fall back.
        [&] {
            std::string d = whole;
            // The new name is as long as the old one, so the text stays valid JSON and only the
            // expected field is missing.
            d.replace(d.find("\"treasury\""), 10, "\"treasure\"");
            return d;
        }(),
        [&] {
            std::string d = whole;
            d.replace(d.find("\"copper\""), 8, "\"tin\"");
            return d;
        }(),
        historyDocument({good, good}),
    };
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        // Clears the saves and the set-aside copy of the previous round, so that each damage is
        // met by a fresh city.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        std::string error;
        ASSERT_TRUE(platform::writeFileAtomically(historyFile(), damage, error)) << error;
        restart();
        playAbdju();
        EXPECT_TRUE(logged("Could not read the history of 'Abdju'"));
        // The copy must match byte for byte, so nothing of the old file is lost when the new one
        // is written.
        EXPECT_EQ(contentOf(historyFile().string() + ".bad"), damage);
        EXPECT_TRUE(history().rows().empty());
        rollMonth();
        ASSERT_EQ(rowsOnDisk().size(), 1u);
        EXPECT_EQ(rowsOnDisk().front().month, 1);
    }
}

TEST_F(CityHistoryTest, AHistoryThatCannotBeWrittenHoldsUpNoSave) {
    playAbdju();
    // The temporary file's place is taken, as a full disk would refuse it.
    std::filesystem::create_directory(historyFile().string() + ".tmp");
    rollMonth();
    rollMonth();
    EXPECT_TRUE(logged("Could not write the history of 'Abdju'"));
    SaveData saved;
    ASSERT_EQ(readSaveFile(saveFile("Abdju", GlobalScript::currentSave), saved).status,
              SaveReadResult::Status::loaded);
    EXPECT_EQ(saved.totalDays / 30, 2);
    // Once writing works again, the rows that waited are written.
    std::filesystem::remove(historyFile().string() + ".tmp");
    // The first two rows stayed in memory while writing failed. This month's write brings them
    // along, which makes three.
    rollMonth();
    EXPECT_EQ(rowsOnDisk().size(), 3u);
}

}  // namespace

}  // namespace nc::test
