#include "soak_player.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <system_error>
#include <tuple>
#include <utility>

#include "build_plan.hpp"
#include "campaign/campaign_menus.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "driver.hpp"
#include "invariants.hpp"
#include "platform/random.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "records/goods.hpp"
#include "save_documents.hpp"
#include "world_play.hpp"

namespace nc::soak {

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A building type's zoneReq when it needs no deposit.
constexpr int noDeposit = 99;

class Player : public Hands {
  public:
    Player(const SoakOptions& options, std::ostream& progress)
        : options_(options),
          progress_(progress),
          driver_(driverOptions(options), nowhere_, errors_),
          random_(options.seed),
          world_(*this, result_.world) {}

    SoakResult play() {
        if (!command("start")) {
            return result_;
        }
        const int goal = options_.years * 360;
        int campaignDays = options_.daysPerCampaign;
        std::size_t nextCampaign = random_.range(0, 8);
        int nextYear = 360;
        long nextRoundTrip = options_.actionsPerRoundTrip;
        while (result_.daysPlayed < goal && result_.faults.empty()) {
            // A covering screen is answered before the player saves or turns away.
            const bool covered = WorldPlayer::coverShown();
            if (campaignDays >= options_.daysPerCampaign && !covered) {
                campaignDays = 0;
                const auto& entries = menus::campaignEntries();
                switchCampaign(entries[nextCampaign++ % entries.size()].campName);
            } else if (result_.actions >= nextRoundTrip && !covered) {
                nextRoundTrip = result_.actions + options_.actionsPerRoundTrip;
                roundTrip();
            } else {
                const int before = result_.daysPlayed;
                playOneAction();
                campaignDays += result_.daysPlayed - before;
            }
            if (result_.daysPlayed >= nextYear) {
                progress_ << "year " << nextYear / 360 << ": " << result_.actions << " actions, "
                          << result_.campaignsStarted << " campaigns, " << result_.episodesAdvanced
                          << " episodes advanced, " << result_.episodesSkipped << " skipped\n";
                progress_.flush();
                nextYear += 360;
            }
        }
        return result_;
    }

  private:
    static headless::DriverOptions driverOptions(const SoakOptions& options) {
        headless::DriverOptions driver;
        driver.dataFolder = options.dataFolder;
        driver.seed = options.seed;
        return driver;
    }

    // One press, checked: the invariants afterwards, against the game before it.
    void act(const std::string& what, const ActionLicence& licence,
             const std::function<void()>& press) override {
        if (!result_.faults.empty()) {
            return;
        }
        ++result_.actions;
        remember(what);
        const Baseline before = observe();
        const int daysBefore = TimeScript::r->totalDays;
        try {
            press();
        } catch (const std::exception& e) {
            fail(what, {std::string("it threw: ") + e.what()});
            return;
        }
        if (!result_.faults.empty()) {
            return;
        }
        if (!licence.newGame && TimeScript::r->totalDays > daysBefore) {
            result_.daysPlayed += TimeScript::r->totalDays - daysBefore;
        }
        if (auto broken = brokenInvariants(before, licence); !broken.empty()) {
            fail(what, broken);
        }
    }

    void act(const std::string& what, const std::function<void()>& press) {
        act(what, ActionLicence{}, press);
    }

    // A driver command inside an action; a command the driver refuses is a fault.
    bool command(const std::string& line) override {
        errors_.str("");
        if (driver_.runLine(line, static_cast<int>(result_.actions)) >= 0) {
            fail(line, {"the driver refused it: " + errors_.str()});
            return false;
        }
        return true;
    }

    // The actions that led up to a fault, for its report.
    void remember(std::string what) {
        if (recent_.size() == recentKept) {
            recent_.erase(recent_.begin());
        }
        std::replace(what.begin(), what.end(), '\n', ' ');
        recent_.push_back(std::to_string(result_.actions) + ": " + what);
    }

    void fail(const std::string& what, const std::vector<std::string>& broken) {
        result_.faults.push_back("the last actions:");
        for (const auto& step : recent_) {
            result_.faults.push_back("  " + step);
        }
        result_.faults.push_back("action " + std::to_string(result_.actions) + " (" + what +
                                 ") in " + GlobalScript::r->currentEpisode().cityName + " on day " +
                                 std::to_string(TimeScript::r->totalDays) + ":");
        for (const auto& b : broken) {
            result_.faults.push_back("  " + b);
        }
    }

    bool chance(int percent) override { return random_.range(1, 100) <= percent; }

    int range(int least, int most) override { return random_.range(least, most); }

    template <typename T>
    const T& pick(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(random_.range(0, static_cast<int>(list.size()) - 1))];
    }

    // ---- The menus and the episode flow ----

    void switchCampaign(const std::string& campName) {
        act("open the campaign page", [] { GlobalScript::r->openCampSelection(); });
        act("choose " + campName, [&] { GlobalScript::r->selectCamp(campName); });
        const auto& page = GlobalScript::r->campSelection;
        const ActionLicence begins{.overfillsStorage = true, .newGame = true};
        if (page.continueButton.shown && chance(80)) {
            act("continue " + campName, begins, [] { GlobalScript::r->continueCamp(); });
        } else if (page.startButton.shown) {
            act("start " + campName, begins, [] { GlobalScript::r->startCampButton(); });
            if (GlobalScript::r->campSelection.confirmPanelShown) {
                act("confirm the restart of " + campName, begins,
                    [] { GlobalScript::r->startCamp(); });
            }
        }
        ++result_.campaignsStarted;
    }

    // The panels that stand over the city take the press first, as they do on screen.
    bool answerOpenPanel() {
        auto& global = *GlobalScript::r;
        const ActionLicence begins{.overfillsStorage = true, .newGame = true};
        if (global.gameOverPanel.shown) {
            act("close the game-over page", [] { GlobalScript::r->closeGameOverPanel(); });
            return true;
        }
        if (global.resetEpPanel.shown) {
            act("confirm the episode's restart", begins,
                [] { GlobalScript::r->resetEpisode(false); });
            return true;
        }
        const auto& panel = global.episodePanel;
        if (!panel.shown) {
            return false;
        }
        if (panel.mainButton.shown && chance(80)) {
            const auto index = global.currentCampaign.currentEpisodeIndex;
            act("press " + panel.mainButton.text, begins, [] { GlobalScript::r->nextEpisode(); });
            if (GlobalScript::r->currentCampaign.currentEpisodeIndex != index) {
                ++result_.episodesAdvanced;
            }
        } else if (!panel.mainButton.shown && chance(5)) {
            // A soak player rarely meets an episode's goals; the testers' shortcut brings it to
            // the next episode all the same, so that every episode's start and its scripted
            // events are played and saved too.
            const auto index = global.currentCampaign.currentEpisodeIndex;
            const bool completed = global.currentCampaign.completed;
            act("skip to the next episode", begins, [] { GlobalScript::r->nextEpisode(); });
            if (GlobalScript::r->currentCampaign.currentEpisodeIndex != index ||
                GlobalScript::r->currentCampaign.completed != completed) {
                ++result_.episodesSkipped;
            }
        } else if (panel.restartButton.shown && chance(1)) {
            act("press " + panel.restartButton.text,
                [] { GlobalScript::r->resetEpPanel.shown = true; });
        } else if (panel.closeButton.shown) {
            act("press " + panel.closeButton.text, [] { GlobalScript::r->closeEpisodePanel(); });
        } else {
            return false;
        }
        return true;
    }

    // ---- The city ----

    void playOneAction() {
        // The battle, the dispatch, the tutorial's explanation and the world map cover the
        // city: they take the press first.
        if (world_.answerCover() || answerOpenPanel()) {
            return;
        }
        if (GlobalScript::r->campSelection.shown) {
            // A finished campaign leads to the menu: the next campaign is chosen there.
            switchCampaign(pick(campaignNames()));
            return;
        }
        // Taxes and produce left in their buildings are money and goods the city does not have.
        if (chance(80) && collect()) {
            return;
        }
        if (world_.dismissNews() || (chance(5) && world_.reopenTutorial())) {
            return;
        }
        const int roll = random_.range(1, 100);
        if (!TimeScript::r->play && roll <= 30) {
            act("press the time button", [] { TimeScript::r->pausePlay(); });
        } else if (roll <= 30) {
            // A city saving up lets time pass in longer strides.
            const int days =
                plannedType(unplaceable()) ? random_.range(1, 10) : random_.range(5, 30);
            act("let " + std::to_string(days) + " days pass",
                [&] { command("tick " + std::to_string(days)); });
        } else if (roll <= 60) {
            build();
        } else if (roll <= 80) {
            useBuilding();
        } else if (roll <= 88) {
            collect();
        } else if (roll <= 93) {
            world_.openWorld();
        } else if (roll <= 95) {
            // The fades, the tutorial's pauses and the news cards' delays run on this clock.
            act("let a second pass", [&] { command("advance 1"); });
        } else {
            act("open the episode panel", [] { GlobalScript::r->openEpisodePanel("player"); });
        }
    }

    static std::vector<std::string> campaignNames() {
        std::vector<std::string> names;
        for (const auto& entry : menus::campaignEntries()) {
            names.push_back(entry.campName);
        }
        return names;
    }

    // A clear tile where the building does some good: a household inside the zones of a well
    // and a market, or beside one while their zones are still being built; a well or a market
    // beside a household or another of them; anything else near the city most of the time.
    bool clearTile(int type, int& x, int& z) {
        const auto& city = *ConstructionScript::r;
        if (city.gridSize <= 0) {
            return false;
        }
        // A quarry, a mine, a farm or a fishery works only on its deposit, or beside it on the
        // coast: the tiles say which deposit they hold.
        const Building& kind = city.bldTypes[static_cast<std::size_t>(type)];
        for (int attempt = 0; kind.zoneReq != noDeposit && attempt < 400; ++attempt) {
            x = random_.range(0, city.gridSize - 1);
            z = random_.range(0, city.gridSize - 1);
            const int reach = kind.coastal ? 1 : 0;
            const Tile* tile = city.tileAt(x, z);
            bool deposit = false;
            for (int dx = -reach; dx <= reach; ++dx) {
                for (int dz = -reach; dz <= reach; ++dz) {
                    const Tile* near = city.tileAt(x + dx, z + dz);
                    deposit = deposit || (near && (near->resource == kind.zoneReq ||
                                                   near->resource == kind.zoneReq + 1));
                }
            }
            if (deposit && tile->clear && !tile->alwaysBlocked) {
                return true;
            }
        }
        if (isHousehold(type)) {
            // A household that leaves comes back only inside both zones.
            std::vector<std::pair<int, int>> served;
            for (int tx = 0; tx < city.gridSize; ++tx) {
                for (int tz = 0; tz < city.gridSize; ++tz) {
                    const Tile* tile = city.tileAt(tx, tz);
                    if (tile->clear && !tile->alwaysBlocked && tile->wellAccess > 0 &&
                        tile->marketAccess > 0) {
                        served.emplace_back(tx, tz);
                    }
                }
            }
            if (!served.empty()) {
                std::tie(x, z) = pick(served);
                return true;
            }
            // Zones still being built: it waits for them, rather than stand where one that
            // leaves never comes back.
            if (city.nrOfBlds[bld::well] > 0 && city.nrOfBlds[bld::market] > 0) {
                return false;
            }
        }
        const auto serves = [well = typeNamed("Well")](int t) {
            return t == well || t == bld::market;
        };
        const bool service = serves(type);
        std::vector<LbRef> neighbours;
        for (const auto& lb : city.placedLbs) {
            const bool wanted = isHousehold(type) ? serves(lb->type)
                                : service         ? isHousehold(lb->type) || serves(lb->type)
                                                  : true;
            if (wanted) {
                neighbours.push_back(lb);
            }
        }
        const int reach = isHousehold(type) || service ? 3 : 6;
        for (int attempt = 0; attempt < 40; ++attempt) {
            if (!neighbours.empty() && chance(80)) {
                const auto& near = *pick(neighbours);
                x = near.xPos + random_.range(-reach, reach);
                z = near.zPos + random_.range(-reach, reach);
            } else {
                x = random_.range(0, city.gridSize - 1);
                z = random_.range(0, city.gridSize - 1);
            }
            const Tile* tile = city.tileAt(x, z);
            if (tile && tile->clear && !tile->alwaysBlocked) {
                return true;
            }
        }
        return false;
    }

    // The types that this episode's city found no ground for, time after time: the plan goes
    // on without them.
    const std::set<int>& unplaceable() {
        const auto& global = *GlobalScript::r;
        const std::string episode = global.currentEpisode().cityName + " " +
                                    std::to_string(global.currentCampaign.currentEpisodeIndex);
        if (episode != planEpisode_) {
            planEpisode_ = episode;
            failedPlacements_.clear();
            unplaceable_.clear();
        }
        for (const auto& [type, failures] : failedPlacements_) {
            if (failures >= placementTries) {
                unplaceable_.insert(type);
            }
        }
        return unplaceable_;
    }

    // The category whose list holds `type`; a random one when none does.
    int categoryOf(int type) {
        const auto& categories = ConstructionScript::r->bldCatPanel.categories;
        for (int c = 0; c < static_cast<int>(categories.size()); ++c) {
            for (const auto& button : categories[c].buttons) {
                if (button.type == type) {
                    return c;
                }
            }
        }
        return random_.range(0, 3);
    }

    // Builds what the plan asks for once the city can pay for it; now and then, with money to
    // spare, something else that the menu offers.
    void build() {
        const std::optional<int> planned = plannedType(unplaceable());
        // Now and then what the world asks for: a station to trade, a base to explore, a
        // barracks or a range to raise the army.
        std::vector<int> wishes;
        for (const int t :
             {bld::tradeStation, bld::expeditionBase, bld::barracks, bld::archeryRange}) {
            if (ConstructionScript::r->nrOfBlds[static_cast<std::size_t>(t)] == 0) {
                wishes.push_back(t);
            }
        }
        const int wish = !wishes.empty() && chance(4) ? pick(wishes) : -1;
        const bool offPlan = wish >= 0 || (chance(5) && InventoryScript::r->items.treasury >= 150);
        if (!planned && !offPlan) {
            return;
        }
        act("open the building menu", [] { ConstructionScript::r->openBldCatPanel(); });
        const int category = planned && !offPlan ? categoryOf(*planned)
                             : wish >= 0         ? categoryOf(wish)
                                                 : random_.range(0, 3);
        act("open building category " + std::to_string(category),
            [&] { ConstructionScript::r->openCat(category); });
        std::vector<int> offered;
        for (const auto& button : ConstructionScript::r->bldCatPanel.categories[category].buttons) {
            if (button.shown) {
                offered.push_back(button.type);
            }
        }
        const bool onPlan =
            planned && std::find(offered.begin(), offered.end(), *planned) != offered.end();
        const bool wished =
            wish >= 0 && std::find(offered.begin(), offered.end(), wish) != offered.end();
        const int type = onPlan && !offPlan ? *planned
                         : wish >= 0        ? (wished ? wish : -1)
                         : offered.empty()  ? -1
                                            : pick(offered);
        int x = 0;
        int z = 0;
        const bool found = type >= 0 && clearTile(type, x, z);
        // A household waits for the zones of a well and a market; anything else may find no
        // ground at all.
        if (!found && onPlan && !offPlan && !isHousehold(type)) {
            ++failedPlacements_[type];
        }
        if (found) {
            const std::string line = "place " + std::to_string(type) + " " + std::to_string(x) +
                                     " " + std::to_string(z) + " " +
                                     std::to_string(random_.range(0, 3));
            const std::size_t before = ConstructionScript::r->placedLbs.size();
            act(line, [&] { command(line); });
            if (ConstructionScript::r->placedLbs.size() > before) {
                ++result_.built;
            } else if (onPlan && !offPlan) {
                ++failedPlacements_[type];
            }
            if (ConstructionScript::r->constructing) {
                act("cancel the ghost", [] { ConstructionScript::r->cancelBld(); });
            }
        }
        if (ConstructionScript::r->bldCatPanel.shown) {
            act("close the building menu", [] { ConstructionScript::r->closeBldCatPanel(false); });
        }
    }

    // Taps a building and presses one of the buttons its panel offers.
    void useBuilding() {
        auto& city = *ConstructionScript::r;
        if (city.placedLbs.empty()) {
            return;
        }
        // Mostly a workshop that works through a queue: its runs are what the goals wait on.
        // Now and then a trade station: its panels are where the city trades.
        std::vector<LbRef> producers;
        std::vector<LbRef> stations;
        for (const auto& lb : city.placedLbs) {
            const Building& kind = city.bldTypes[lb->type];
            if (kind.manualProd && lb->constCompleted && lb->productionQue < 2) {
                producers.push_back(lb);
            }
            if (lb->type == bld::tradeStation && lb->constCompleted) {
                stations.push_back(lb);
            }
        }
        const std::string id = !stations.empty() && chance(15)    ? pick(stations)->id
                               : !producers.empty() && chance(60) ? pick(producers)->id
                                                                  : pick(city.placedLbs)->id;
        act("tap building " + id, [&] { command("tap " + quoted(id)); });
        if (!ConstructionScript::r->bldPanel.shown) {
            return;
        }
        const auto& panel = ConstructionScript::r->bldPanel;
        // What undoes the city or spends on a step up (a refund, a step up or down, goods thrown
        // away, a building torn down) is pressed only now and then: a player who does so at every
        // other tap builds nothing.
        struct Press {
            const BldPanelButtonView* view;
            ActionLicence licence;
            std::function<void()> press;
            bool undoes = false;
        };
        const ActionLicence refunds{.overfillsStorage = true};
        auto* cs = ConstructionScript::r;
        const std::vector<Press> buttons = {
            {&panel.addToQueueButton, {}, [cs] { cs->addProdMaterials(); }},
            {&panel.clearQueueButton, refunds, [cs] { cs->clearQueButton(); }, true},
            {&panel.takeWorkerButton, {}, [this] { takeWorker(); }},
            {&panel.upgradeButton, refunds, [cs] { cs->upDownGradeBld(1); }, true},
            {&panel.downgradeButton, refunds, [cs] { cs->upDownGradeBld(-1); }, true},
            {&panel.cityHallButton, {}, [this] { useCityHall(); }},
            {&panel.tradePartnerButton, {}, [cs] { cs->openTradeRoutesPanel(); }},
            {&panel.callTraderButton, {}, [cs] { cs->callTrader(); }},
            {&panel.throwAwayButton, {}, [this] { throwAway(); }, true},
            {&panel.demolishButton, refunds, [cs] { cs->demolishBld(); }, true},
        };
        std::vector<const Press*> offered;
        std::vector<const Press*> builds;
        for (const auto& b : buttons) {
            if (b.view->shown && b.view->interactable) {
                offered.push_back(&b);
                if (!b.undoes) {
                    builds.push_back(&b);
                }
            }
        }
        const Press* chosen = nullptr;
        const auto tapped = std::find_if(city.placedLbs.begin(), city.placedLbs.end(),
                                         [&](const LbRef& lb) { return lb->id == id; });
        if (!offered.empty() && (builds.empty() ? chance(3) : true)) {
            // What keeps the households and makes the materials stands.
            const int tappedType = tapped != city.placedLbs.end() ? (*tapped)->type : -1;
            const bool lifeline = tappedType == typeNamed("Well") || tappedType == bld::market ||
                                  tappedType == bld::clayPit || tappedType == bld::brickyard ||
                                  tappedType == bld::workshop;
            const bool undo = !lifeline && (builds.empty() || chance(1));
            chosen = undo ? pick(offered) : builds.empty() ? nullptr : pick(builds);
            const bool runPays =
                tapped != city.placedLbs.end() &&
                spareInputs(city.bldTypes[(*tapped)->type], plannedType(unplaceable()));
            if (chosen && chosen->view == &panel.addToQueueButton && !runPays) {
                chosen = nullptr;
            } else if (!undo && panel.addToQueueButton.interactable && runPays && chance(80)) {
                chosen = &buttons.front();
            }
        }
        if (chosen) {
            const std::size_t before = ConstructionScript::r->placedLbs.size();
            act("press " + chosen->view->text + " on " + id, chosen->licence, chosen->press);
            if (chosen->view == &panel.demolishButton &&
                ConstructionScript::r->placedLbs.size() < before) {
                ++result_.demolished;
            }
            if (chosen->view == &panel.addToQueueButton) {
                ++result_.queuePresses;
            }
            if (ConstructionScript::r->tradeRoutesPanel.shown) {
                world_.choosePartner();
            }
        }
        if (chance(60)) {
            world_.trade();
        }
        if (ConstructionScript::r->bldPanel.shown) {
            act("close the building panel", [] { ConstructionScript::r->closeBldPanel(); });
        }
    }

    void takeWorker() {
        auto& city = *ConstructionScript::r;
        city.openTakeWorkerPanel();
        std::vector<int> offered;
        for (const auto& entry : city.takeWorkerPanel.entries) {
            if (entry.shown) {
                offered.push_back(entry.type);
            }
        }
        if (!offered.empty()) {
            city.moveWorker(pick(offered));
        }
        city.takeWorkerPanel.shown = false;
    }

    void useCityHall() {
        auto& city = *ConstructionScript::r;
        city.openCityHallPanel();
        const auto& hall = city.cityHallPanel;
        if (hall.expandButton.interactable && chance(50)) {
            city.upgradePalace();
        } else if (hall.extraTaxButton.interactable) {
            city.extraTax();
        }
        city.cityHallPanel.shown = false;
    }

    void throwAway() {
        auto& store = *InventoryScript::r;
        store.openCloseThrowPanel();
        std::vector<std::string> held;
        for (const Good& good : goods) {
            if (store.items.*good.stockpile > 0) {
                held.emplace_back(good.name);
            }
        }
        if (store.throwPanel.shown && !held.empty()) {
            store.throwResource(pick(held));
        }
        if (store.throwPanel.shown) {
            store.openCloseThrowPanel();
        }
    }

    // Collects from one of the pop-ups that offer it; false when none does.
    bool collect() {
        std::vector<std::string> offered;
        for (const auto& pop : UIScript::r->activeBldPops) {
            if (pop.collectShown) {
                offered.push_back(pop.building->id);
            }
        }
        if (offered.empty()) {
            return false;
        }
        const std::string id = pick(offered);
        act("collect from " + id, [&] { command("collect " + quoted(id)); });
        ++result_.collected;
        return true;
    }

    // ---- Saving and loading ----

    // Saves, restarts the game on the same folder as a relaunch does, and compares the state it
    // loads with the state it saved.
    void roundTrip() {
        ++result_.actions;
        remember("save, restart and load");
        if (GlobalScript::r->currentEpisode().cityName.empty()) {
            return;
        }
        GlobalScript::r->save(GlobalScript::currentSave);
        std::string saved;
        std::string error;
        if (!liveSaveDocument(saved, error)) {
            fail("save", {"the state cannot be saved: " + error});
            return;
        }
        if (!command("start")) {
            return;
        }
        std::string loaded;
        if (!liveSaveDocument(loaded, error)) {
            fail("load", {"the loaded state cannot be saved: " + error});
            return;
        }
        if (const auto where = firstDifference(saved, loaded); !where.empty()) {
            fail("save, restart and load", {"the loaded state differs at " + where});
            return;
        }
        ++result_.roundTrips;
    }

    const SoakOptions& options_;
    std::ostream& progress_;
    std::ostream nowhere_{nullptr};
    std::ostringstream errors_;
    headless::Driver driver_;
    platform::Random random_;
    SoakResult result_;
    WorldPlayer world_;
    static constexpr std::size_t recentKept = 16;
    static constexpr int placementTries = 8;
    std::string planEpisode_;
    std::map<int, int> failedPlacements_;
    std::set<int> unplaceable_;
    std::vector<std::string> recent_;
};

}  // namespace

SoakResult runSoak(const SoakOptions& options, std::ostream& progress) {
    std::error_code ec;
    std::filesystem::remove_all(options.dataFolder, ec);
    std::filesystem::create_directories(options.dataFolder, ec);
    Player player(options, progress);
    return player.play();
}

}  // namespace nc::soak
