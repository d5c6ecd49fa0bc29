/*
 * Fills and shows the episode panel, which has a completion page, a page opened by the player and
 * a page for the start of an episode. openEpisodePanel first resets the shared panel, then lets
 * one helper switch on the parts its page needs, and finally applies the free mode changes. The
 * completion and player pages pause the days, and closeEpisodePanel hands the time back through
 * returnPausePlay.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// Splits months into whole years and a rest: 29 gives 2 years and 5 months, 25 gives 2 years and 1
// month, where the "s" is dropped.
std::string durationText(int months) {
    const int rest = months % 12;
    return "<size=32>Campaign duration:   " + std::to_string(months / 12) + "  years and  " +
           std::to_string(rest) + "  month" + (rest == 1 ? "" : "s");
}

void showCompletionPage(GlobalScript& global) {
    auto& panel = global.episodePanel;
    const auto& campaign = global.currentCampaign;
    panel.backdropShown = true;
    panel.ornamentShown = true;
    panel.closeButton = {true, "Close"};
    panel.mainButton = {true, "New  campaign"};
    panel.title =
        "<color=#A0968C>" + campaign.campName + "\n<size=58><color=#6E645A>Campaign complete!";
    panel.description = campaign.endText;
    panel.headerAlignment = HeaderAlignment::middleJustified;
    global.episodeGoals = {durationText(campaign.campDuration), "", ""};
    TutorialScript::r->listen(100);
    TimeScript::r->forcePause();
}

void showPlayerPage(GlobalScript& global) {
    auto& panel = global.episodePanel;
    const auto& campaign = global.currentCampaign;
    if (global.epDone) {
        // The episode index counts from 0, so with four episodes index 3 is the last: 3 + 1 >= 4.
        // Until epDone is set, the main button stays hidden by the reset in openEpisodePanel.
        const bool last = global.currentEpisode().index + 1u >= campaign.episodes.size();
        panel.mainButton = {true, last ? "Finish  campaign  >>" : "Next  episode  >>"};
    }
    panel.fillerShown = false;
    panel.backdropShown = true;
    panel.ornamentShown = true;
    panel.closeButton = {true, "Close"};
    panel.restartButton = {
        true, campaign.campDesc == "sandbox" ? "Restart\nsandbox" : "Restart\nepisode"};
    TimeScript::r->forcePause();
}

void showStartPage(GlobalScript& global) {
    auto& panel = global.episodePanel;
    panel.backdropShown = true;
    panel.closeButton = {true, "Begin"};
    auto& scheduler = platform::Services::r->scheduler();
    // A blink still running from an earlier opening would write titleAlpha alongside the new one.
    // The new tween holds a reference to the panel, so the GlobalScript must outlive it.
    scheduler.cancelTweens(GlobalScript::titleBlinkTag);
    // Played forth and back twice, so that the title ends fully shown.
    scheduler.tweenValue(
        1, 0, {.duration = 0.2, .loops = 2, .pingPong = true, .tag = GlobalScript::titleBlinkTag},
        [&panel](double alpha) { panel.titleAlpha = static_cast<float>(alpha); });
}

}  // namespace

void GlobalScript::openEpisodePanel(const std::string& type) {
    auto& construction = *ConstructionScript::r;
    // A player's request is refused during placement, before anything on the panel changes. Other
    // types carry on and cancel the placement below.
    if (type == "player") {
        if (construction.constructing) {
            UIScript::r->infoBox("Can't open while placing a building!", 0, 0);
            return;
        }
        SoundScript::r->playEpisodePanel();
    }
    if (construction.constructing) {
        construction.cancelBld();
    }
    auto& panel = episodePanel;
    panel.backdropShown = false;
    panel.ornamentShown = false;
    panel.restartButton.shown = false;
    panel.closeButton.shown = false;
    panel.mainButton.shown = false;
    panel.fillerShown = true;
    panel.headerAlignment = HeaderAlignment::bottomLeft;
    // Tested before the type, so a completed campaign shows its completion page however the panel
    // was opened.
    if (currentCampaign.completed) {
        showCompletionPage(*this);
    } else if (type == "player") {
        showPlayerPage(*this);
    } else if (type == "start") {
        showStartPage(*this);
    }
    // Has to follow the page choice, because the completion page assigns episodeGoals afresh and
    // the reset sets another alignment.
    if (freeMode) {
        panel.headerAlignment = HeaderAlignment::middleJustified;
        episodeGoals.header = "<size=34>Free mode  -  Challanges cannot be completed";
    }
    panel.shown = true;
    resetEpPanel.shown = false;
}

void GlobalScript::closeEpisodePanel() {
    episodePanel.shown = false;
    TimeScript::r->returnPausePlay();
    SoundScript::r->playClosePanel();
}

}  // namespace nc
