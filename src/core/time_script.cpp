/*
 * Turns ticks of a scheduled routine into days, months of 30 days and years, and runs the
 * registered handlers at each boundary. A tick advances the counters first, then runs the events
 * from the shortest period to the longest, so that later handlers see what earlier ones did.
 * Pausing does not stop the routine; its ticks simply pass without effect. The names and speed set
 * in awake are needed before start, which begins the routine and draws the first month name.
 */
#include "core/time_script.hpp"

#include <algorithm>

#include "platform/services.hpp"
#include "presentation/walker_script.hpp"

namespace nc {

namespace {

void runAll(const std::vector<std::function<void()>>& list) {
    // Entries are called without a test, so an empty function in a list would throw. A handler
    // must not add to the list it is running from, as that can invalidate the loop.
    for (const auto& handler : list) {
        handler();
    }
}

void runIfSet(const std::function<void()>& handler) {
    if (handler) {
        handler();
    }
}

}  // namespace

TimeScript* TimeScript::r = nullptr;

void TimeScript::awake() {
    monthNames = {"",     "January", "February",  "March",   "April",    "May",     "June",
                  "July", "August",  "September", "October", "November", "December"};
    timeSpeed = normalTimeSpeed;
}

void TimeScript::start() {
    timeCounter();
    updateTimeUI(false);
}

void TimeScript::timeCounter() {
    platform::Services::r->scheduler().startRoutine(
        routineName, [this] { return static_cast<double>(timeSpeed); }, [this] { dayTick(); });
}

void TimeScript::dayTick() {
    if (!play || totalDays >= maxTotalDays) {
        return;
    }
    ++currentDay;
    ++totalDays;
    dailyEvents();
    if (currentDay == 15) {
        midMonthlyEvents();
        runIfSet(handlers.autosave);
    }
    if (currentDay == 31) {
        currentDay = 1;
        ++totalMonths;
        ++currentMonth;
        // When December ends, the monthly handlers run with currentMonth at 13 and totalYears not
        // yet raised; both are settled just before the yearly ones.
        monthlyEvents();
        if (currentMonth == 3 || currentMonth == 6 || currentMonth == 9 || currentMonth == 12) {
            quarterlyEvents();
        }
        if (currentMonth == 13) {
            ++totalYears;
            currentMonth = 1;
            yearlyEvents();
        }
        updateTimeUI(false);
        runAll(handlers.monthClosed);
        runIfSet(handlers.autosave);
    }
    daySlider.value = currentDay;
    runAll(handlers.afterDay);
}

void TimeScript::pausePlay() {
    if (forced) {
        return;
    }
    play = !play;
    updateTimeUI(false);
}

void TimeScript::forcePause() {
    forced = true;
    // Remembers the player's own choice for returnPausePlay. The two calls must alternate, since a
    // second forcePause would store the stopped state instead.
    oldPlay = play;
    play = false;
    updateTimeUI(false);
}

void TimeScript::returnPausePlay() {
    forced = false;
    play = oldPlay;
    updateTimeUI(false);
}

void TimeScript::changeSpeed() {
    // timeSpeed is a delay, so a quarter of it means faster days, and walkers speed up by 4 to
    // match. Scaling by 4 and 0.25 is exact in binary floating point, so the comparison holds
    // again after switching back.
    if (timeSpeed != normalTimeSpeed) {
        timeSpeed *= 4;
        WalkerScript::r->walkSpeed *= 0.25f;
        timeButton.speedText = "Normal speed";
    } else {
        timeSpeed *= 0.25f;
        WalkerScript::r->walkSpeed *= 4;
        timeButton.speedText = "Fast speed";
    }
}

void TimeScript::updateTimeUI(bool withSlider) {
    timeButton.playingIndicatorShown = play;
    timeButton.pausedIndicatorShown = !play;
    pausePanel.shown = !play;
    pausePanel.hintShown =
        !play && !forced && handlers.pauseHintWanted && handlers.pauseHintWanted();
    // Handlers may redraw during the year roll, when the month is briefly 13 and would index past
    // the last name.
    if (currentMonth == 13) {
        return;
    }
    timeButton.monthText = monthNames[currentMonth];
    if (withSlider) {
        daySlider.value = currentDay;
    }
}

void TimeScript::loadTime(int tDays) {
    if (tDays < 0 || tDays > maxTotalDays) {
        const int kept = std::clamp(tDays, 0, maxTotalDays);
        platform::Services::r->log().write("A calendar at day " + std::to_string(tDays) +
                                           " is out of range; it stands at day " +
                                           std::to_string(kept));
        tDays = kept;
    }
    // The running clock counts the days of a month 1..30, so a count of whole months is the
    // last day of the month before: its roll is still to come.
    const bool lastDayOfMonth = tDays > 0 && tDays % 30 == 0;
    totalDays = tDays;
    totalMonths = tDays / 30 - (lastDayOfMonth ? 1 : 0);
    totalYears = totalMonths / 12;
    currentMonth = static_cast<std::uint8_t>(totalMonths % 12 + 1);
    currentDay = static_cast<std::uint8_t>(lastDayOfMonth ? 30 : tDays % 30);
    updateTimeUI(false);
}

std::string TimeScript::getMonthName(int m) const {
    // A month count may be negative (a stamp from before the city began): keep k in 0..11.
    const int k = (m % 12 + 13) % 12;
    return monthNames[k == 0 ? 12 : k];
}

void TimeScript::dailyEvents() {}

void TimeScript::midMonthlyEvents() {
    runAll(handlers.midMonthly);
}

void TimeScript::monthlyEvents() {
    runAll(handlers.monthly);
}

void TimeScript::quarterlyEvents() {
    runAll(handlers.quarterly);
}

void TimeScript::yearlyEvents() {
    runAll(handlers.yearly);
}

}  // namespace nc
