#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/audio.hpp"
#include "scene/scene.hpp"

namespace nc::test {

// The bytes of a file; empty when it cannot be read.
inline std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A fresh, empty data folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "t";
        for (auto& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        path_ = std::filesystem::temp_directory_path() /
                ("nilecrest-test-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A bare scene unless `gameStart`: no campaign is started or loaded.
inline SceneOptions sceneOptions(const std::filesystem::path& dataFolder,
                                 std::shared_ptr<platform::SilentAudio> audio = nullptr,
                                 bool gameStart = false) {
    SceneOptions options;
    options.dataFolder = dataFolder;
    options.gameStart = gameStart;
    options.assetsRoot = NILECREST_TEST_ASSETS_DIR;
    options.audio = audio ? audio : std::make_shared<platform::SilentAudio>();
    return options;
}

// A started scene on its own data folder, with a silent audio device the test can inspect.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override { restart(); }
    void TearDown() override { scene.reset(); }

    // Starts a new scene on the same data folder, as relaunching the game does.
    void restart() {
        scene.reset();
        audio = std::make_shared<platform::SilentAudio>();
        scene = std::make_unique<Scene>(sceneOptions(folder.path(), audio, gameStart));
    }

    bool gameStart = false;  // set before SetUp for a scene that starts the game as launched

    TempFolder folder;
    std::shared_ptr<platform::SilentAudio> audio;
    std::unique_ptr<Scene> scene;
};

}  // namespace nc::test
