/*
 * Moves a save document's content and its version number up one format together.
 */
#include "save/save_file_upgrade.hpp"

namespace nc::savefile {

void upgrade(rapidjson::Document& document, int fromVersion) {
    upgradeRecord<SaveData>(document["content"], fromVersion, document.GetAllocator());
    document["version"].SetInt(fromVersion + 1);
}

}  // namespace nc::savefile
