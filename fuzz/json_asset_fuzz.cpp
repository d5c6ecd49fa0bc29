// The bytes as a document under the assets root: loading must parse them or say why, never
// crash, however deep or damaged they are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_folder.hpp"
#include "platform/assets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const nc::fuzz::FuzzFolder root;
    static const bool made = std::filesystem::create_directories(root.path() / "cities");
    (void)made;
    std::ofstream(root.path() / "cities" / "Fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const nc::platform::Assets assets(root.path());
    rapidjson::Document doc;
    std::string error;
    if (!assets.loadJson("cities/Fuzz", doc, error) && error.empty()) {
        std::abort();
    }
    return 0;
}
