#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/geometry.hpp"
#include "records/goods.hpp"
#include "records/view.hpp"

namespace nc {

struct Episode;

// The resource store: every change to gold, authority, workers, storage, goods and troops goes
// through here, under its limits, and redraws the top bar and the storage panel.
class InventoryScript {
  public:
    static InventoryScript* r;

    struct StorageBarView {
        int value = 0;
        int maxValue = 0;
        Color32 color{140, 184, 120, 255};
    };
    struct ThrowPanelView {
        bool shown = false;
        std::string title;
        std::array<std::string, goods.size()> rows;
    };

    // What a change to the store sets off in the city and the campaign, filled by the scene.
    struct Handlers {
        // A household good arrives while its stockpile is empty: houses without it take some.
        std::function<void(const std::string& type, int amount)> householdGoodArrived;
        std::function<void()> greatProjectProgressed;
        std::function<void()> closeOtherPanels;  // before the throw panel opens
        std::function<void()> storeRedrawn;      // panels that show what can be paid follow
    };
    Handlers handlers;

    ThrowPanelView throwPanel;
    TextView topList;
    TextView resourceList;
    TextView totalStorageText;
    StorageBarView storageBar;
    Items items;
    std::int16_t startingAxemen = 1;
    std::int16_t startingArchers = 0;

    void changeTreasury(int amount, bool updateUI);
    void changeAuthority(int amount, bool updateUI);
    void changeWorkerSupply(int amount);
    void changeWorkerDemand(int amount);
    void changeStockpile(const std::string& type, int amountInt, bool updateUI);
    void changeStockpile(const Good& good, int amount, bool updateUI);
    void changeStockpileCap(int amount, bool updateUI);
    void changeGreatProjProgress(int amountInt);
    void changeAxemen(int amount);
    void changeArchers(int amount);

    int checkItem(const std::string& type) const;
    int available(int amount, const std::string& type) const;
    std::uint8_t largestPossible(std::uint8_t amount) const;
    int getUnemployment(int hypothetical) const;

    void control();
    void setStartingInventory(const Episode& e);

    void updateAllValueUIs();
    // A pass of many changes (the month's) holds the value panels' texts until its end, then
    // writes them once; the open building panels still refresh at every change.
    void holdValueRedraws();
    void redrawHeldValues();
    void updateTopUI();
    void updateStorageUI();
    void updateThrowPanel();
    void openCloseThrowPanel();
    void throwResource(const std::string& type);
    void cheat();

  private:
    bool valueRedrawsHeld_ = false;

    void changeGoodStock(const Good& good, int amountInt);
    void writeStorageValues();
    void refreshOpenBuildingPanels();
};

}  // namespace nc
