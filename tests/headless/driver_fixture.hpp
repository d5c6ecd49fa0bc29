#pragma once

#include <gtest/gtest.h>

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
        headless::DriverOptions options;
        options.dataFolder = folder.path();
        options.assetsRoot = NILECREST_TEST_ASSETS_DIR;
        headless::Driver driver(options, out, err);
        std::istringstream in(script);
        return driver.run(in);
    }

    TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace nc::test
