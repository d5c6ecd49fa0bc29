#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "driver.hpp"
#include "scene_fixture.hpp"

namespace nc::test {

// Runs whole scripts through a fresh driver on one data folder, keeping what they printed.
class DriverScriptTest : public ::testing::Test {
  protected:
    int run(const std::string& script) {
        out.str("");
        err.str("");
        if (freshFolderEachRun) {
            std::filesystem::remove_all(folder.path());
            std::filesystem::create_directories(folder.path());
        }
        headless::DriverOptions options;
        options.dataFolder = folder.path();
        options.assetsRoot = NILECREST_TEST_ASSETS_DIR;
        headless::Driver driver(options, out, err);
        std::istringstream in(script);
        return driver.run(in);
    }

    // A start on a folder with a save continues it; some tests want every run a first start.
    bool freshFolderEachRun = false;
    TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace nc::test
