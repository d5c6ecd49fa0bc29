// The calls that the game's rules direct up the layers: the clock's fan-out, what a change to the
// store sets off, and what the presentation reads of the city and the world. Each lower manager
// holds lists of handlers; the scene fills them here, once, before any start step runs.

#include "campaign/city_history.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "events/event_script.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/ui_script.hpp"
#include "presentation/walker_script.hpp"
#include "scene/scene.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/world_script.hpp"

namespace nc {

// Takes references out of the scene's unique_ptrs, so every manager must exist before this runs,
// and the lambdas are good only while those managers live. Each handler list is assigned whole,
// not appended to.
void Scene::connectManagers() {
    TimeScript& time = *time_;
    InventoryScript& inventory = *inventory_;
    GlobalScript& global = *global_;
    ConstructionScript& construction = *construction_;
    WorldScript& world = *world_;
    EventScript& events = *events_;
    TutorialScript& tutorial = *tutorial_;
    UIScript& ui = *ui_;
    WalkerScript& walkers = *walkers_;

    auto& clock = time.handlers;
    clock.midMonthly = {[&world] { world.midMonthlyEvents(); }, [&ui] { ui.monthlyEvents(); },
                        [&global] { global.midMonthlyEvents(); }};
    clock.monthly = {[&world] { world.monthlyEvents(); }, [&inventory] { inventory.control(); },
                     [&construction] { construction.monthlyUpdates(); },
                     [&global] { global.monthlyEvents(); }};
    // Goals are checked here and again in the yearly list; the tutorial asks for the same check
    // when the explanation of its campaign step is closed.
    clock.quarterly = {[&world] { world.quarterlyEvents(); },
                       [&events] { events.chooseRandomEvent(); },
                       [&events] { events.checkReminders(); }, [&global] { global.checkgoals(); }};
    clock.yearly = {[&world] { world.yearlyEvents(); }, [&walkers] { walkers.yearlyEvents(); },
                    [&global] { global.checkgoals(); },
                    [&time, &global] {
                        // The frame rate is measured again every third year.
                        if (time.totalYears % 3 == 0) {
                            // At totalYears 3, 6 or 9 the remainder is 0 and the flag goes up; at
                            // 4 or 5 it keeps whatever value it has.
                            global.checkFps = true;
                        }
                    }};
    clock.monthClosed = {[&global] { global.history.record(currentHistoryRow()); }};
    // Nothing signals the tutorial when a goal is met, so its condition is polled from here;
    // checkStep returns at once when no tutorial is active.
    clock.afterDay = {[&tutorial] { tutorial.checkStep(); }};
    clock.autosave = [&global] { global.save(GlobalScript::currentSave); };
    // True through steps 0 to 7 of an active tutorial. Step 7 is the one whose text explains the
    // time button, so from step 8 on the answer is false.
    clock.pauseHintWanted = [&tutorial] {
        return tutorial.tutorialActive && tutorial.currentStep <= 7;
    };

    auto& store = inventory.handlers;
    store.householdGoodArrived = [&construction](const std::string& type, int amount) {
        construction.quickGive(type, amount);
    };
    store.greatProjectProgressed = [&global] { global.updateGreatProject(false); };
    store.closeOtherPanels = [&construction] { construction.closeSpecialPanels(); };
    store.storeRedrawn = [&construction] { construction.refreshCostPanels(); };

    camera_->handlers.citySide = [&construction] { return construction.gridSize; };
    camera_->handlers.worldOpen = [&world] { return world.worldOpen; };

    // The cast makes the call go through a const reference, so a const overload of tileAt is the
    // one chosen.
    walkers.handlers.tileAt = [&construction](int x, int z) {
        return static_cast<const ConstructionScript&>(construction).tileAt(x, z);
    };
    // The return type is spelled out because a lambda would otherwise deduce a plain vector and
    // hand back a copy instead of the city's own list.
    walkers.handlers.roads = [&construction]() -> const std::vector<RoadPieceView>& {
        return construction.roadContainer;
    };
    walkers.handlers.shipRoutes = [&construction]() -> const std::vector<std::vector<Vec3>>& {
        return construction.cityScene.shipRoutes;
    };
    walkers.handlers.clockRunning = [&time] { return time.play; };

    // Must happen before the tutorial starts: lightStart calls several of these handlers, and
    // calling an empty std::function throws.
    connectTutorial();

    // The result is a reference, so a type past the end of the table needs a string that outlives
    // the call; the static one serves for that.
    ui.handlers.outputTypeOf = [&construction](std::uint8_t type) -> const std::string& {
        static const std::string none;
        const auto& types = construction.bldTypes;
        return type < types.size() ? types[type].outputType : none;
    };
}

}  // namespace nc
