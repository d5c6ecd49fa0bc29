#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/city.hpp"
#include "records/city_panel_view.hpp"
#include "records/conflict_data.hpp"
#include "records/dispatch_panel_view.hpp"
#include "records/expedition_data.hpp"
#include "records/interraction.hpp"
#include "records/view.hpp"
#include "records/world_map_view.hpp"

namespace nc {

// Sits on the world screen's fading layer and answers the end of its animation.
struct WorldOpenCloseScript {
    void open() const;   // the fade-in has ended
    void close() const;  // the fade-out has ended
};

// The world map and its cities: the screen, one icon per city, the selected city and the small
// queries the other rules ask of the world.
class WorldScript {
  public:
    static WorldScript* r;

    // The fading layers' animation takes this long either way.
    static constexpr double fadeSeconds = 0.5;
    // Opening or closing the map is ignored this soon after the last one.
    static constexpr double openCloseGuardSeconds = 0.7;
    static constexpr const char* fadeTweenTag = "worldFade";

    WorldScreenView world;
    CityPanelView cityPanel;
    RequestPanelView requestPanel;
    PanelView cityInterFrame;  // the frame that holds the city panel's interaction panel
    CityInterPanelView cityInterPanel;
    CornerButtonsView cornerUI;
    DispatchPanelView dispatchPanel;

    // Icon pictures by culture, distant land and exploration.
    std::string egyptianIcon = "egyptian";
    std::string oasisIcon = "oasis";
    std::string nubianIcon = "nubian";
    std::string canaaniteIcon = "canaanite";
    std::string egyptianOccupiedIcon = "egyptianOccupied";
    std::string distantNorthIcon = "distantNorth";
    std::string distantSouthIcon = "distantSouth";
    std::string distantSouthEastIcon = "distantSouthEast";
    std::string distantNorthWestIcon = "distantNorthWest";
    std::string undiscoveredIcon = "undiscovered";

    std::vector<CityIconView> citiesContainer;  // icon i shows cities()[i]

    double pressTime = -1;  // scheduler seconds of the last opening or closing
    bool worldOpen = false;
    std::uint8_t currentCityIndex = 0;
    int savedGiftCostResourceA = 0;
    int savedGiftCostResourceB = 0;
    int savedGiftCostSilver = 0;
    int explorationGoldCost = -20;
    int explorationFoodCost = -10;
    int tempType = 99;
    bool thanksFromEmperor = false;
    int lastAiAttack = -1;
    ConflictData conflictData;
    ExpeditionData expeditionData;
    std::vector<Interraction> waitingInterractions;

    // The campaign's own city list: the world never holds a copy of it.
    std::vector<City>& cities();
    const std::vector<City>& cities() const;
    // The selected city; none while the list has no city at currentCityIndex.
    City* currentCity();

    void setWorldMap(const std::string& map);
    // Makes `cs` the city list (the campaign's list takes its content unless it is that very
    // list) and rebuilds every icon.
    void createCities(const std::vector<City>& cs);
    // The picture an icon of this city shows.
    std::string iconPicture(const City& city) const;

    void openWorld();
    void openCity();
    void openCityPanel(int index);
    void cityOnOff(bool on, int index, bool showMessage);
    // Selects city `index` and draws what is known of it, working out its gift prices.
    void updateCityPanel(int index);

    // The first city of type 0; none when there is none.
    City* getPlayerCity();
    // No city, shown or hidden, is an overlord of the player.
    bool playerIsImperial() const;
    // A tenth of the completed buildings, rounded down.
    int getPlayerDefenses() const;

    // 1.5 per axeman and 1 per archer; city 0 is always the player's own army.
    float getMilStr(int c) const;
    // The limits hold the opinion to -10..10 and the army to 0..its maximum, defences to at
    // least 1. Either redraws the panel when it concerns the selected city.
    void changeOpinion(std::uint8_t c, std::int8_t amount);
    void changeMilStr(std::uint8_t c, std::int8_t axeAmount, std::int8_t archAmount,
                      std::int8_t defAmout);
    // The chance that a demand to this city succeeds; it may fall outside 0..1.
    float getDemandChance(const City& city) const;
    // The chance as the panel shows it: a whole percentage, 0..100.
    int demandChancePercentage(const City& city) const;

    // Seams between the world's parts; each part fills its own.
    // Monthly world: also used by the episode modifiers.
    void causeRebellion(City& c, bool normal);
    // Diplomacy.
    void openInterraction(const std::string& interraction);
    void checkWaitingInterractions();
    void aiAttackWarning(int type, bool firstWarning);
    void meetRequest();
    // The interaction panel's buttons: a gift or demand of the selected city's first or second
    // resource (0, 1) or of gold (2), and any move sent to the selected city.
    void sendGiftInterraction(int type);
    void demandInterraction(int type);
    void addDipInter(const std::string& type);
    // What arrives at city `c` a month after it was sent.
    void sendGift(std::uint8_t c, const std::string& type);
    void demand(std::uint8_t c, const std::string& type);
    void requestMetResponse(std::uint8_t c);
    // The interaction panel's texts for the selected city.
    void attackInter();
    void independanceInter();
    void giftDemandInter();
    // Expeditions.
    void expeditionInter();
    void sendExpedition();
    void expeditionReturns();
    // Dispatch and the outcomes of battles.
    void displayDispatchPanel(int type);
    void moveToBattle();
    void handleBattleOutcome();
    void armyReturns();
    void customRaid(int months, int city);
    void dispatch();
    void cancelDispatch();
    // An enemy conquest by city 2 at once, without warning: a developer's way into a battle.
    void testNewBattleSystem();
    // What a battle leaves behind, by its kind; the raid's loot comes home with the army.
    void playerRaidEffects();
    void playerConquestEffects();
    void playerQuellEffects();
    void aiRaidEffects();
    void aiConquestEffects();
    void aiOustEffects();

    void midMonthlyEvents();
    void monthlyEvents();
    void quarterlyEvents();
    void yearlyEvents();

    // The foreign cities' month, one city at a time in list order: a request's expiry, trade
    // opening or closing with the opinion, army growth, rebellion.
    void recurringCityStuff();
    void checkRequests(City& c);
    void openCloseTrade(City& c);
    void milStrIncr(City& c);
    void checkRebellion(City& c);
    // An overlord demands its yearly tribute.
    void checkTribute();
    // A quarter's chance that an unfriendly city plans an attack.
    void aiAggression();

  private:
    bool guarded() const;
    void showOffers(const City& city);
    void fadeTo(float target);
};

}  // namespace nc
