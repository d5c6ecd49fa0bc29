#pragma once

#include <string>
#include <vector>

#include "records/campaign.hpp"

// The form in which the campaign builders write their content: one row per city, one per episode.
namespace nc::content {

// A city as a row of its campaign's table; "" is no resource.
struct CityRow {
    const char* name;
    const char* adjective;
    float xPos;
    float yPos;
    int culture;
    int type;
    int opinion;
    bool canTrade;
    const char* sellTypeA;
    const char* sellTypeB;
    const char* buyTypeA;
    const char* buyTypeB;
    int tributeAmount;
    int defenses;
    int maxDefenses;
    int axemen;
    int maxAxemen;
    int archers;
    int maxArchers;
    bool visable;
    bool undiscovered;
};

// What the first episode starts with; later episodes start with nothing.
struct StartingGoods {
    int gold;
    int food;
    int linnen;
    int clay;
    int brick;
    int stone;
    int pottery;
};

struct EpisodeRow {
    const char* epName;
    const char* descText;
    std::vector<Goal> goals;
    std::vector<EpisodeModifier> modifiers;
    bool canBeAttacked;
};

struct CampaignContent {
    const char* campName;
    const char* campDesc;
    const char* cityName;  // the city played in every episode and its world map
    std::vector<CityRow> cities;
    StartingGoods startingGoods;
    std::vector<EpisodeRow> episodes;
    std::string endText;
};

// A brand-new campaign from its content.
Campaign makeCampaign(const CampaignContent& content);

// The closing line of a campaign's end text: the city is now open in sandbox mode.
std::string sandboxLine(const std::string& cityName);

// The sandbox of a city from that city's campaign. With lastStaysHidden the campaign's last city
// (a raider band that only exists to attack) keeps its hiding place.
Campaign makeSandbox(Campaign campaign, const std::string& cityName, bool lastStaysHidden);

}  // namespace nc::content
