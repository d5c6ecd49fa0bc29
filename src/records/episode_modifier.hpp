#pragma once

namespace nc {

// What a scripted episode event does; saved as its number.
enum class EpModType : int {
    setNewPlayerCity = 0,
    setImperialCity = 1,
    returnToMainCity = 2,
    canBeAttacked = 3,
    changeTreasury = 4,
    changeFood = 5,
    changeLumber = 6,
    changeMarble = 7,
    insult = 8,
    cityAppears = 9,
    cityAppearsG = 10,
    setHighOpinion = 11,
    cityDisappearsG = 12,
    lumberReminder = 13,
    impFoodSupplies = 14,
    raidOnBeijing = 15,
    raidersFound = 16,
    rebellionForeshadowing = 17,
    kaifengRebellion = 18,
    tuyuhunThreat = 19,
    aiRaid = 20,
    foodReminder = 21,
    foodGift = 22,
    rebellion = 23,
    stonGift = 24,
};

// A scripted event that fires `month` months after its episode began (-1: when it is applied).
// `id` is a city index, an amount or a flag depending on the type. An aiRaid that cannot fire
// yet moves its own month, so the record changes in play and is saved.
struct EpisodeModifier {
    EpModType type = EpModType::setNewPlayerCity;
    int month = 0;
    int id = 0;

    EpisodeModifier() = default;
    EpisodeModifier(EpModType t, int m, int i) : type(t), month(m), id(i) {}

    bool operator==(const EpisodeModifier&) const = default;
};

}  // namespace nc
