/*
 * Creates the game's managers, owns them, and publishes each through its class's static pointer r.
 * The constructor first registers them all, then connects and awakes them, and runs the start
 * steps last, so a start step can reach any manager. Because the pointers are static, only one
 * Scene may be alive at a time.
 */
#include "scene/scene.hpp"

#include "campaign/campaign_maker.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "events/event_script.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "presentation/walker_script.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/new_battle_script.hpp"
#include "world/world_script.hpp"

namespace nc {

Scene* Scene::r = nullptr;

namespace {

// The pointer is set after the manager's constructor has returned; ownership goes to the caller,
// and r merely observes.
template <class Manager>
std::unique_ptr<Manager> registered() {
    auto manager = std::make_unique<Manager>();
    Manager::r = manager.get();
    return manager;
}

}  // namespace

Scene::Scene(SceneOptions options)
    : services_({.dataFolder = std::move(options.dataFolder),
                 .assetsRoot = std::move(options.assetsRoot),
                 .seed = options.seed,
                 .cosmeticSeed = options.cosmeticSeed,
                 .audio = std::move(options.audio),
                 .logEcho = std::move(options.logEcho)}) {
    // Set before the managers are made, so their constructors can already reach the scene;
    // services_ is built earlier still.
    r = this;

    // Every manager is registered and has its defaults before any start step runs.
    time_ = registered<TimeScript>();
    inventory_ = registered<InventoryScript>();
    global_ = registered<GlobalScript>();
    construction_ = registered<ConstructionScript>();
    campaignMaker_ = registered<CampaignMaker>();
    world_ = registered<WorldScript>();
    battle_ = registered<NewBattleScript>();
    events_ = registered<EventScript>();
    tutorial_ = registered<TutorialScript>();
    ui_ = registered<UIScript>();
    colors_ = registered<StandardColors>();
    camera_ = registered<CameraScript>();
    walkers_ = registered<WalkerScript>();
    sound_ = registered<SoundScript>();
    connectManagers();
    time_->awake();
    walkers_->awake();

    // The catalogue must stand before the game start loads buildings into it.
    construction_->start();
    // Without gameStart only this step is left out; the other managers start all the same.
    if (options.gameStart) {
        global_->start();
    }
    time_->start();
    camera_->start();
    sound_->start();
}

// This body runs before the members are destroyed, so a manager's destructor finds these pointers
// null. A manager added to the constructor needs its line here too, or its r would dangle.
Scene::~Scene() {
    TimeScript::r = nullptr;
    InventoryScript::r = nullptr;
    GlobalScript::r = nullptr;
    ConstructionScript::r = nullptr;
    CampaignMaker::r = nullptr;
    WorldScript::r = nullptr;
    NewBattleScript::r = nullptr;
    EventScript::r = nullptr;
    TutorialScript::r = nullptr;
    UIScript::r = nullptr;
    StandardColors::r = nullptr;
    CameraScript::r = nullptr;
    WalkerScript::r = nullptr;
    SoundScript::r = nullptr;
    r = nullptr;
}

}  // namespace nc
