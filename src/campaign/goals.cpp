/*
 * Measures the episode's goals and turns the result into the goals area, the announcements and the
 * mark of a finished episode. Each check measures every goal afresh, then lets a disloyal city or
 * a battle in the current month hold completion back. What was achieved before is compared with
 * what is achieved now, so news is told only when something changes.
 */
#include <string>

#include "campaign/global_script.hpp"
#include "campaign/goals_measure.hpp"
#include "core/time_script.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc {

namespace {

std::string mark(bool achieved) {
    const auto& colors = *StandardColors::r;
    return achieved ? std::string(colors.goodGreenTxt) + "o</color>\n"
                    : std::string(colors.badRedTxt) + "x</color>\n";
}

std::string statusLine(const Goal& goal) {
    std::string value;
    // Tested ahead of the yes and no cases so that a level is printed as a number and a missing
    // hall as "None".
    if (goal.type == GoalType::cityHallLv) {
        value = goal.current == goalNo ? "None" : "Lvl  " + std::to_string(goal.current);
        value += "   ";
    } else if (goal.current == goalYes) {
        value = "Yes   ";
    } else if (goal.current == goalNo) {
        value = "No   ";
    } else if (goal.type == GoalType::greatProjProg) {
        value = std::to_string(goal.current) + "%   ";
    } else {
        value = std::to_string(goal.current) + "   ";
    }
    return value + mark(goal.achieved);
}

int achievedCount(const std::vector<Goal>& goals) {
    int n = 0;
    for (const auto& goal : goals) {
        n += goal.achieved;
    }
    return n;
}

// The first city that keeps the episode from being done: a rebel of the realm or an overlord.
const City* disloyalCity() {
    for (const auto& city : WorldScript::r->cities()) {
        // The two types lead to different header texts in checkgoals: 2 asks for loyalty, 4 speaks
        // of foreign control.
        if (city.type == 2 || city.type == 4) {
            return &city;
        }
    }
    return nullptr;
}

bool battleThisMonth() {
    return WorldScript::r->conflictData.battleMonth == TimeScript::r->totalMonths;
}

}  // namespace

void GlobalScript::checkgoals() {
    auto& view = episodeGoals;
    if (currentCampaign.completed) {
        view = EpisodeGoalsView{};
        return;
    }
    Episode& episode = currentEpisode();
    auto& goals = episode.goals;
    // An episode without goals has nothing to measure and nothing to finish.
    if (goals.empty()) {
        view.header.clear();
        view.status.clear();
        return;
    }
    // Has to be counted before the loop, because measureGoal renews the goals in place and the old
    // marks are then gone.
    const int before = achievedCount(goals);
    bool allDone = true;
    view.status.clear();
    for (auto& goal : goals) {
        measureGoal(goal);
        if (goal.type == GoalType::endless) {
            // An endless goal keeps the episode from ever counting as done and gets no status
            // line.
            allDone = false;
            continue;
        }
        view.status += statusLine(goal);
        allDone = allDone && goal.achieved;
    }

    const auto& colors = *StandardColors::r;
    // Only the first goal is looked at, so an endless goal must stand at the front for the header
    // to stay empty.
    const bool sandbox = goals.front().type == GoalType::endless;
    view.header = sandbox ? "" : "Goals";
    const City* blocker = disloyalCity();
    if (blocker && !sandbox) {
        view.header = std::string("Goals   ") + colors.badRedTxt +
                      (blocker->type == 2 ? "all Egyptian cities must be loyal!"
                                          : "you can't be controlled by a foreign power!");
    }

    if (!blocker && allDone) {
        // Leaves epDone and the indicator as they are; a check in a later month can then announce
        // the completion.
        if (battleThisMonth()) {
            return;
        }
        // Later checks find epDone set and skip the sound and announcement while the goals still
        // hold.
        if (!epDone) {
            UIScript::r->announcement("All goals have been achieved!");
            SoundScript::r->playEpisodeComplete();
            epComplIndicator.shown = true;
            epDone = true;
        }
        view.header = std::string("Goals   ") + colors.goodGreenTxt + "all done!";
        return;
    }

    // Reached when a goal is lost or a city turns disloyal as well, so completing everything again
    // is announced anew.
    epDone = false;
    epComplIndicator.shown = false;
    const int now = achievedCount(goals);
    // Silent in the episode's first month, when goals may hold from the outset. Going from 2 to 3
    // of 5 shows "3 / 5  goals achieved!"; one gained while another is lost leaves the count equal
    // and shows nothing.
    if (TimeScript::r->totalMonths > episode.epStartMonth && now > before) {
        UIScript::r->announcement(std::to_string(now) + " / " + std::to_string(goals.size()) +
                                  "  goals achieved!");
    }
}

}  // namespace nc
