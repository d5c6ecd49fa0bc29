#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "city/building_placement_script.hpp"
#include "city/catalogue_models.hpp"
#include "city/city_scene.hpp"
#include "city/refusal.hpp"
#include "economy/workforce.hpp"
#include "platform/geometry.hpp"
#include "platform/image.hpp"
#include "records/building.hpp"
#include "records/building_view.hpp"
#include "records/city.hpp"
#include "records/city_hall_view.hpp"
#include "records/local_building.hpp"
#include "records/panel_view.hpp"
#include "records/tile.hpp"
#include "records/trade_panel_view.hpp"
#include "records/zone_view.hpp"

#include "records/view.hpp"

namespace nc {

// Buildings: the catalogue, the grid, placement and the economy of the placed buildings.
class ConstructionScript {
  public:
    static ConstructionScript* r;

    std::vector<Building> bldTypes;
    // The model of each type, in catalogue order; loaded once when the scene starts.
    std::vector<BuildingModel> buildingObjs;
    std::vector<std::int16_t> nrOfBlds;
    std::vector<std::int16_t> nrOfBldsCompl;
    std::vector<LbRef> placedLbs;
    std::vector<LbRef> workerPrioList;
    int palaceUpgradeCostsMoney = 15;
    int palaceUpgradeCostsstone = 10;

    // Indexed [x][z], gridSize tiles a side. Empty until a map is read; a map that cannot be
    // read leaves it empty with gridSize 0.
    std::vector<std::vector<Tile>> tileGrid;
    int gridSize = 100;
    platform::Image cityMap;  // the map image of the city being entered

    // Placement: the ghost being placed and the state of its checks.
    bool constructing = false;
    LbRef instLb;  // the ghost's record while a ghost exists
    int instBldTypeNr = 0;
    bool canConfirm = false;
    bool upDownGrading = false;  // a replacement is being placed: costs and checks are waived
    bool hasBuiltWarehouse = false;

    // Placement: the ghost's object, its checker and the interface around it.
    std::optional<BuildingObjectView> instBld;
    std::unique_ptr<BuildingPlacementScript> instBps;
    float xOffset = 0;  // half the ghost's current (turned) width and depth
    float zOffset = 0;
    PanelView placementControls;  // confirm, rotate and cancel
    Color32 cornerElementTint{255, 255, 255, 255};
    Vec3 pausePanelLowPos{-132.3f, 239, 0};
    Vec3 pausePanelHighPos{-132.3f, 265, 0};
    Vec3 pausePanelPos = pausePanelLowPos;

    // The placed buildings' objects, renderers and the road pieces. Object i and renderer i
    // belong to placedLbs[i].
    std::vector<BuildingObjectView> buildingContainer;
    std::vector<BldMaterial> bldRenderers;
    std::vector<RoadPieceView> roadContainer;
    // The city hall and its level 0..2 (bld::civicCenterLevels).
    std::string palaceId;
    LbRef palaceLb;
    int palaceLevel = 0;
    // Civic centers of every level placed, finished or not; a city has room for one.
    int civicCentersPlaced() const;

    // Service zones.
    TextView accessText;  // the ghost house's access to markets, wells and fancy buildings

    int selectedBld = noSelection;
    int currentCat = noSelection;

    void start();
    // Rebuilds the catalogue from scratch, footprints measured from buildingObjs.
    void defineBuildingTypes();

    // Builds the grid from `cityMap` and measures the tile heights on the city's terrain.
    // False, with the reason logged, when the map cannot be used; there is then no grid.
    bool gridSetup(const CityScene& cityScene);
    // Builds a new grid from a map image; false (logged, grid emptied, gridSize 0) when the image
    // cannot hold the map it declares.
    bool readGridImg(const platform::Image& img);
    // Enters a city: its map image ("city maps/<name>") and scene ("cities/<name>") are loaded
    // and the grid rebuilt from them. False, with the reason logged, when either cannot be used;
    // the city then has no grid.
    bool enterCity(const std::string& mapName);
    // The scene of the city entered last; its terrain answers the ghost's height ray.
    CityScene cityScene;
    // The city entered last as its files made it, before anything stood on it: entering the
    // same city again (loading one of its saves) copies it instead of reading the files anew,
    // and logs what reading them logged.
    struct EnteredCity {
        std::string name;
        platform::Image map;
        CityScene scene;
        std::vector<std::vector<Tile>> grid;
        std::vector<std::string> logged;
    };
    std::optional<EnteredCity> enteredCity;
    // The side of a city's grid: the entered city's without reading its map again. 0, with the
    // reason, when the map cannot be used.
    int mapGridSize(const std::string& mapName, std::string& why) const;

    // Marks the tiles under a building as built on (no road under it) or as clear land again.
    void markFootprint(const LocalBuilding& lb, bool built);

    // The tile at (x, z); null outside the grid.
    Tile* tileAt(int x, int z);
    const Tile* tileAt(int x, int z) const;

    // Service zones: counted per tile, so overlapping zones add up.
    void changeAccess(const LocalBuilding& lb, std::int8_t amount);
    bool checkAccess(const LocalBuilding& lb, const std::string& type) const;
    void updateAccessText();
    void displayZone(std::uint8_t zoneType, bool blink, bool affectBlds);
    void displayZoneLiveUpdate(const LocalBuilding& lb);
    void clearZone();

    // Zone overlays: the view records of the zones shown on the map, and their blinking.
    ZoneContainer zoneContainer;   // the zone display
    ZoneContainer zoneContainerB;  // the ghost's own zone, drawn above the display
    int lastZoneTile = -1;         // index in zoneContainer.tiles of the piece made last; -1 none
    int lastZoneTileLive = -1;     // the same in zoneContainerB
    int zoneFlash = 0;             // fixed steps to the next blink; 0 when not blinking
    bool zoneFlashOn = false;
    Color32 tintedBldMaterial{255, 255, 255, 255};  // tint of the buildings a shown zone serves
    std::vector<std::string> zoneTintedBlds;        // ids of those buildings, in placedLbs order
    Color32 marketZoneCol{230, 160, 0, 70};
    Color32 fireStationZoneCol{90, 225, 255, 70};  // wells
    Color32 fancyZoneCol{200, 120, 255, 255};
    Color32 redColor{255, 129, 129, 255};
    // A new display piece on tile (x, z), which becomes the last piece.
    void instZoneTile(int x, int z, ZoneModel model);
    // Stretches the last display piece by one tile along z.
    void extendZoneTile();
    // One fixed step of a blinking display.
    void blinkZone();
    // Placement: the build button, the ghost and its buttons.
    void build();
    void instantiateBld(int type);
    void rotateBld();
    // What the build button would say for selectedBld, the ground under the ghost as last
    // checked (waived for a replacement), and the confirm button; none when it would go ahead.
    // Asking changes nothing.
    Verdict buildRefusal() const;
    // The city's first warehouse is free, at the build button and at confirmation.
    bool isFreeWarehouse(int type) const;
    // What a type costs to build, in the order it is paid.
    struct ConstructionCost {
        const char* item;
        int amount;
    };
    static std::array<ConstructionCost, 5> constructionCosts(const Building& type);
    static bool storeHolds(const ConstructionCost& cost);
    // Whether the store now pays for `type`: what the build button asks and the menu shows.
    bool canAfford(int type) const;
    Verdict siteRefusal() const;
    // Whether siteRefusal has one, without its words: the ghost's tint asks every frame.
    bool siteRefused() const;
    Verdict confirmRefusal() const;
    void confirmBld();
    void cancelBld();
    void endBuild();

    // The life of a placed building.
    // Completes a building site: the first thing the monthly pass does for a building whose
    // completion month has come.
    void completeConstruction(LocalBuilding& lb);
    void applyImmidiateBldEffects(LocalBuilding& lb, bool bldCreation);
    void reverseImmidiateBldEffects(LocalBuilding& lb, bool bldRemoval);
    // Rebuilds every building object, road and zone from saved records, in their order.
    void insertBlds(const std::vector<LbRef>& lbs);
    void createBld(const LbRef& lb);
    void onOffBldVisuals(const LocalBuilding& lb, bool turnOn);
    void normalizeBldMaterials();
    void finishAllConst();
    // The end of a building's rise: its construction visuals go.
    void removeConsModel(const std::string& id);
    // The position of a building in placedLbs; none when it is not placed.
    std::optional<std::size_t> placedIndex(const LocalBuilding& lb) const;
    // Where each record stood in placedLbs when last looked at; checked against placedLbs at
    // every look-up and made anew when it no longer holds. An open table of at least twice as
    // many slots as buildings, one block rather than a node each, made for the whole city by a
    // load and by the first look-up after a building came or went.
    struct PlacedSlot {
        const LocalBuilding* record = nullptr;
        std::size_t index = 0;
    };
    mutable std::vector<PlacedSlot> placedAt;
    void indexPlacedLbs() const;

    // Roads: every building adds its road value around itself; the pieces follow the sums.
    void changeRoadVals(const LocalBuilding& lb, bool add);
    void makeRoads();

    // Workers, the extra tax, pop-ups and the building menu's type information.
    void assignWorkers();
    void updateExtraTaxAmount();
    void updateBldPops();
    void selectBld(int type);
    // Why the build menu covers the build button of `type`; empty when it does not.
    std::string buildButtonBlocker(int type) const;
    // A palace, a city hall of any level or an expedition base stands, finished or not, and a
    // city has room for one.
    bool oneAllowedAndStanding(int type) const;

    void monthlyUpdates();
    void checkBuildings();
    void updateBldPanels();
    void quickGive(const std::string& type, int amount);
    void closeSpecialPanels();
    // The open build menu and a manual-production panel show what the store can pay.
    void refreshCostPanels();
    void updateBuildReqs(int type);
    void displayBldPanel();
    // Whether the details panel shows a building whose type produces on demand.
    bool bldPanelOnManualProd() const;

    // ---- Workforce and the monthly city update ----
    LbRef currentLb;  // the building whose details panel is open; null when none is
    TakeWorkerPanelView takeWorkerPanel;
    int abandonAuthorityEffect = 2;  // lost when a household is abandoned, regained with it
    // Replaces the priority list; the records must be the very ones in placedLbs.
    void insertWorkerPrio(const std::vector<LbRef>& lbs);
    // Swaps the two buildings' places in the priority list; nothing when either is not in it.
    void rePrioritize(const LocalBuilding& a, const LocalBuilding& b);
    void openTakeWorkerPanel();
    void updateTakeWorkerPanel();
    // Takes a worker from the lowest-priority working building of `type` for currentLb.
    void moveWorker(int type);
    void checkHappiness(LocalBuilding& lb, bool addTime, bool updateDetailsPanel);
    void onOffBld(LocalBuilding& lb, bool turnOn);
    // The month's departures and returns, with as few worker assignments as give the same end.
    // True when it ended with an assignment, which leaves the pop-ups up to date.
    bool settleHouseholds();
    // While a month's departures and returns hold it, assignWorkers only notes that it is due;
    // jobs is how many workers the completed workplaces take.
    struct HeldAssignment {
        bool held = false;
        bool due = false;
        int jobs = 0;
    };
    HeldAssignment heldAssignment;
    // ---- City hall: its expansion, advisors, extra tax, and the palace's imperial actions ----
    std::vector<std::uint8_t> hiredAdvisors{99, 99, 99};  // advisor per post, 99 vacant; saved
    std::vector<std::string> advisorNames{"Minister",      "General",   "Merchant", "Agronomist",
                                          "Tax collector", "Architect", "Diplomat", "Manager"};
    std::vector<std::string> advisorIcons{"minister",     "general",   "merchant", "agronomist",
                                          "taxCollector", "architect", "diplomat", "manager"};
    std::string lockedSprite = "locked";
    std::vector<std::string> longAdvisorTxts;  // filled by setAdvisorTexts
    int currentAdvisorSlot = 0;
    int selectedAdvisor = -1;
    int extraTaxAmount = 0;
    int extraTaxCost = 3;       // authority
    int extraTaxCooldown = 24;  // months
    int lastExtraTax = -100;    // saved
    int impActCooldown = 24;    // months
    int lastImpAction = -100;   // saved
    CityHallPanelView cityHallPanel;
    AdvisorPanelView advisorPanel;
    ImpActPanelView impActPanel;

    void openCityHallPanel();
    void updateCityHallPanel();
    // Why the city hall cannot be expanded now; none when it can. Asking changes nothing.
    Verdict palaceUpgradeRefusal() const;
    // Replaces the civic center by a building site of the next level; the advisors stay.
    void upgradePalace();
    void openAdvisorPanel(int pos);
    void updateAdvisorPanel(int pos);
    void selectAdvisor(int nr);
    void confirmAdvisor();
    // `initial`: re-applying after a load, when only the rebuilt catalogue lacks the effect.
    void applyAdvisorEffect(int nr, bool initial);
    void reverseAdvisorEffect(int nr);
    void loadGodAndAdvisorEffects();
    void setAdvisorTexts();
    bool advisorHired(int nr) const;
    // The advisor in a post; 99 when it is vacant or there is no such post.
    int advisorInSlot(int slot) const;
    void extraTax();
    void openimpActPanel(bool update);
    void impAct(const std::string& type);
    void resetValuesForNewCity();
    // ---- Production, collection, demolition, upgrade and downgrade ----
    // Whether the city held one run's worth of each input when the panel was drawn.
    bool enoughMaterialsA = true;
    bool enoughMaterialsB = true;
    // The demolition price and refunds of currentLb (updateDemolishPrice).
    int removeBldCost = 0;
    int demolishbrick = 0;
    int demolishstone = 0;
    int demolishSculpture = 0;

    // The add-to-queue and clear-queue buttons of the details panel, on currentLb.
    void addProdMaterials();
    void clearQueButton();
    // Empties the queue of `lb` and gives back the inputs of every queued run.
    void clearQue(LocalBuilding& lb);
    // The deposit panel of a kind of deposit ("fertile", "stone", "fish", ...).
    void displayResourcePanel(const std::string& type);

    // Sets the demolition price and refunds from currentLb's type as the catalogue now has it.
    void updateDemolishPrice();
    // The demolish button's label for the price last set.
    std::string demolishButtonText() const;
    // Why the demolish, upgrade (+1) and downgrade (-1) buttons would do nothing for currentLb;
    // none when they would act. Asking changes nothing.
    Verdict demolishRefusal() const;
    Verdict upDownGradeRefusal(int upDown) const;
    void demolishBld();
    // Replaces currentLb by a building site of the next (+1) or previous (-1) type.
    void upDownGradeBld(int upDown);
    // The whole removal of a placed building: its renderer, its records, then removeBuilding.
    void removePlacedBld(const LbRef& building);
    // Drops the renderer of `lb`; call while `lb` is still in placedLbs.
    void removeABldRenderer(const LocalBuilding& lb);
    // Undoes everything placement and completion did for `lb`, which has already left the lists.
    void removeBuilding(LocalBuilding& lb);
    // ---- end of production, collection, demolition ----

    // ---- The building menu, the details panel and the deposit panel ----
    BldCatPanelView bldCatPanel;  // the building menu
    BldInfoView bldInfo;          // the chosen type's information in the menu
    BuildBlockerView buildBlocker;
    int selectedBldImage = noSelection;  // the type whose menu button is highlighted
    BldPanelView bldPanel;               // the details panel of a placed building
    std::string currentBldId;            // the object name of the building the panel shows
    SelectionFrameView bldInd;
    ResourcePanelView resourcePanel;
    std::string resourceOnDisplay;  // the deposit kind the deposit panel shows

    void openBldCatPanel();
    void openCat(int cat);
    void closeBldCatPanel(bool withSound);
    // Highlights the menu button of `type`.
    void bldIconPop(int type);
    void resetBldIconPop();
    void setBuildButtonBlocker(const std::string& explanation);
    void bldInfoOnOff(bool on);
    void closeBldPanel();
    void displayBldInd();
    // Deposit sites of the city entered last, where quarries and mines may stand.
    int stoneAccess() const;
    int copperAccess() const;

    // The details panel's texts for currentLb.
    std::string residentialTxt();
    std::string abandonedTxt();
    std::string prodTxt(bool automatic) const;
    std::string cityHallTxt() const;
    std::string tradeStationTxt() const;
    std::string militaryText(bool axe) const;
    // The parts of displayBldPanel for a finished building.
    std::string typeText(const Building& type);
    void showPanelButtons(const Building& type);
    void showTradeStationButtons(const LocalBuilding& lb);
    // ---- Trade stations: the partner list and the buy/sell panel of currentLb ----
    static constexpr int tradeCapacity = 12;     // transactions with a partner per trader
    static constexpr int partnerLockMonths = 6;  // a chosen partner stays this long
    static constexpr int traderMonths = 12;      // between the visits of a station's trader
    static constexpr int callTraderAuthority = 2;
    TradeRoutesPanelView tradeRoutesPanel;
    SmallTradePanelView smallTradePanel;

    void openTradeRoutesPanel();
    void updateTradeRoutesPanel();
    void selectTradeCity(int c);
    void openSmallTradePanel();
    void updateSmallTradePanel();
    // 0 and 1 buy the partner's first and second good, 2 and 3 sell it its first and second.
    void buySell2(int type);
    void callTrader();
    // The capacity bar and its label follow the partner's remaining trade.
    void updateTradeVolSlider();
    // Links every station to its partner anew, and drops partners that no longer trade.
    void updateTradeRoutes();
    // Why each would do nothing now; none when it would act. Asking changes nothing.
    Verdict tradeRoutesRefusal() const;
    Verdict tradePartnerRefusal(int c) const;
    Verdict tradeRefusal(int type) const;
    Verdict callTraderRefusal() const;
    // What one unit costs from the partner, and what it pays for one.
    int buyPrice(const std::string& good) const;
    static int sellPrice(const City& partner, const std::string& good);
    // The partner of currentLb when it is a trade station with one; none otherwise.
    City* tradePartner() const;
    // Months left before currentLb may choose another partner; 0 when it may now.
    int partnerLockLeft() const;
    // The station's partner city takes it as its station.
    void markTradePartner(const LbRef& station);
    // ---- end of the building menu and panels ----
};

}  // namespace nc
