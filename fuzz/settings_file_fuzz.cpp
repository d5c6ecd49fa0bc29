// The bytes become the settings file; the store must load them or set them aside, never crash,
// and what it loads must come back the same after it writes it out again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_folder.hpp"
#include "platform/atomic_file.hpp"
#include "platform/log.hpp"
#include "platform/settings_store.hpp"

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using nc::platform::Log;
    using nc::platform::SettingsStore;
    static const nc::fuzz::FuzzFolder folder;
    folder.clear();
    const auto file = folder.path() / SettingsStore::fileName;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;

    Log log;
    SettingsStore store(file, log);
    if (!log.lines().empty()) {
        // Refused: one line, an empty store, and the file kept whole under its new name.
        check(log.lines().size() == 1 && store.entries().empty());
        std::string aside;
        std::string error;
        auto asidePath = file;
        asidePath += ".bad";
        check(nc::platform::readWholeFile(asidePath, aside, error) && aside == bytes);
        return 0;
    }
    const auto loaded = store.entries();
    // The write-out goes through a key of our own, which must be one the file does not hold, or
    // deleting it would lose one of the loaded entries.
    std::string marker = "fuzz marker";
    while (store.hasKey(marker)) {
        marker += '+';
    }
    store.setInt(marker, 1);
    store.deleteKey(marker);
    check(store.lastWriteSucceeded());
    SettingsStore reread(file, log);
    check(log.lines().empty() && reread.entries() == loaded);
    return 0;
}
