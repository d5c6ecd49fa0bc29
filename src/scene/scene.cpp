#include "scene/scene.hpp"

#include "campaign/campaign_maker.hpp"
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "events/event_script.hpp"
#include "platform/data_folder.hpp"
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

template <class Manager>
std::unique_ptr<Manager> registered() {
    auto manager = std::make_unique<Manager>();
    Manager::r = manager.get();
    return manager;
}

}  // namespace

Scene::Scene(SceneOptions options)
    : dataFolder_(options.dataFolder.empty() ? platform::defaultDataFolder() : options.dataFolder),
      random_(options.seed),
      cosmeticRandom_(options.cosmeticSeed),
      assets_(options.assetsRoot.empty() ? platform::Assets::defaultRoot() : options.assetsRoot),
      audio_(options.audio ? options.audio : std::make_shared<platform::SilentAudio>()) {
    r = this;
    log_.setEcho(std::move(options.logEcho));
    std::string error;
    dataFolderWritable_ = platform::prepareDataFolder(dataFolder_, error);
    if (!dataFolderWritable_) {
        log_.write("The data folder " + dataFolder_.string() +
                   " cannot be written; nothing will be kept: " + error);
    }
    settings_ = std::make_unique<platform::SettingsStore>(
        dataFolder_ / platform::SettingsStore::fileName, log_);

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
    time_->awake();
    walkers_->awake();

    // The catalogue must stand before the game start loads buildings into it.
    construction_->start();
    if (options.gameStart) {
        global_->start();
    }
    time_->start();
    camera_->start();
    sound_->start();
}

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
