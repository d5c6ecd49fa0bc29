#pragma once

#include "records/save_data.hpp"

namespace nc {

// The save record of this moment, filled from the managers as a save writes it: the lists are
// copies, the buildings in them the live records.
SaveData currentSaveData();

}  // namespace nc
