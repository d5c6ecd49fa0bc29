#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

#include "save/save_file_record_writer.hpp"

namespace nc::savefile {
namespace {

std::string written(float number) {
    std::string text;
    {
        JsonText out(text);
        writeFloat(out, number);
    }
    return text;
}

// The shortest text of the float, as a real number ("2.0", not "2").
std::string shortest(float number) {
    char text[40];
    char* end = std::to_chars(text, text + 36, number).ptr;
    std::string s(text, end);
    if (s.find_first_of(".e") == std::string::npos) {
        s += ".0";
    }
    return s;
}

// The heights of the map are such numbers, written without the general search for the shortest
// text: every one of them, of both signs, must still come out as that text and read back as
// itself.
TEST(SaveFloatText, EverySixteenthBelow1024IsItsShortestTextAndReadsBack) {
    for (int sixteenths = -16 * 1024; sixteenths <= 16 * 1024; ++sixteenths) {
        const float number = static_cast<float>(sixteenths) / 16.0f;
        const std::string text = written(number);
        ASSERT_EQ(text, shortest(number)) << sixteenths;
        rapidjson::Document read;
        read.Parse(text.data(), text.size());
        ASSERT_TRUE(read.IsNumber()) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(read.GetDouble())),
                  std::bit_cast<std::uint32_t>(number))
            << text;
    }
    EXPECT_EQ(written(-0.0f), "-0.0");
    EXPECT_EQ(written(1024.0f), "1024.0");
    EXPECT_EQ(written(-1023.9375f), "-1023.9375");
    EXPECT_EQ(written(1.0e6f), "1e+06");
    EXPECT_EQ(written(0.05f), "0.05");
}

}  // namespace
}  // namespace nc::savefile
