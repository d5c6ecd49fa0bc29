#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/services.hpp"

namespace nc {

class TimeScript;
class InventoryScript;
class GlobalScript;
class ConstructionScript;
class CampaignMaker;
class WorldScript;
class NewBattleScript;
class EventScript;
class TutorialScript;
class UIScript;
class StandardColors;
class CameraScript;
class WalkerScript;
class SoundScript;

struct SceneOptions {
    std::filesystem::path dataFolder;  // empty: the default data folder
    std::filesystem::path assetsRoot;  // empty: the default assets folder
    std::uint64_t seed = 1;
    std::uint64_t cosmeticSeed = 1;
    std::shared_ptr<platform::AudioDevice> audio;  // empty: silent
    std::function<void(const std::string&)> logEcho;
    // False: a bare scene for tests of single managers, in which no campaign is started or
    // loaded; every other start step runs.
    bool gameStart = true;
};

// One played city: owns one instance of every manager and the platform services they use.
// Constructing it registers every manager in its static `r`, runs every manager's defaults and
// then the start steps; destroying it clears every `r`.
class Scene {
  public:
    static Scene* r;

    explicit Scene(SceneOptions options = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Real seconds from the host: runs whatever the scheduler has due.
    void advance(double seconds) { services_.scheduler().advance(seconds); }

    platform::Log& log() { return services_.log(); }
    platform::SettingsStore& settings() { return services_.settings(); }
    platform::Random& random() { return services_.random(); }
    platform::Random& cosmeticRandom() { return services_.cosmeticRandom(); }
    platform::Scheduler& scheduler() { return services_.scheduler(); }
    platform::Assets& assets() { return services_.assets(); }
    platform::AudioDevice& audio() { return services_.audio(); }
    const std::filesystem::path& dataFolder() const { return services_.dataFolder(); }
    bool dataFolderWritable() const { return services_.dataFolderWritable(); }

  private:
    void connectManagers();
    // What the tutorial reads and opens of the city, the world and the campaign.
    void connectTutorial();

    platform::Services services_;

    // Declared in the order of the manager list; built in it, destroyed in reverse.
    std::unique_ptr<TimeScript> time_;
    std::unique_ptr<InventoryScript> inventory_;
    std::unique_ptr<GlobalScript> global_;
    std::unique_ptr<ConstructionScript> construction_;
    std::unique_ptr<CampaignMaker> campaignMaker_;
    std::unique_ptr<WorldScript> world_;
    std::unique_ptr<NewBattleScript> battle_;
    std::unique_ptr<EventScript> events_;
    std::unique_ptr<TutorialScript> tutorial_;
    std::unique_ptr<UIScript> ui_;
    std::unique_ptr<StandardColors> colors_;
    std::unique_ptr<CameraScript> camera_;
    std::unique_ptr<WalkerScript> walkers_;
    std::unique_ptr<SoundScript> sound_;
};

}  // namespace nc
