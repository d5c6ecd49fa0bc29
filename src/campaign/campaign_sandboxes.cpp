/*
 * Derives each city's sandbox by building its campaign anew and passing it to makeSandbox. A
 * change to a campaign's cities or first-episode goods therefore reaches its sandbox without any
 * edit here.
 */
#include "campaign/campaign_maker.hpp"
#include "campaign/campaign_maker_content.hpp"

namespace nc {

// Abdju and Djanet keep their raiders (the last city) hidden.
Campaign CampaignMaker::zawtySandbox() const {
    return content::makeSandbox(zawty(), "Zawty", false);
}
Campaign CampaignMaker::abdjuSandbox() const {
    return content::makeSandbox(abdju(), "Abdju", true);
}
Campaign CampaignMaker::lahunSandbox() const {
    return content::makeSandbox(lahun(), "Lahun", false);
}
Campaign CampaignMaker::qoseirSandbox() const {
    return content::makeSandbox(qoseir(), "Qoseir", false);
}
Campaign CampaignMaker::djanetSandbox() const {
    return content::makeSandbox(djanet(), "Djanet", true);
}
Campaign CampaignMaker::abuSandbox() const {
    return content::makeSandbox(abu(), "Abu", false);
}
Campaign CampaignMaker::menNeferSandbox() const {
    return content::makeSandbox(menNefer(), "Men-nefer", false);
}
Campaign CampaignMaker::kherNeterSandbox() const {
    // The name passed in must match the menu's spelling, space included, so that "Kher Neter
    // sandbox" equals what sandboxOf builds.
    return content::makeSandbox(kherNeter(), "Kher Neter", false);
}
Campaign CampaignMaker::wasetSandbox() const {
    return content::makeSandbox(waset(), "Waset", false);
}

}  // namespace nc
