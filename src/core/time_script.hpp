#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/calendar.hpp"
#include "records/view.hpp"

namespace nc {

// The calendar and the heartbeat: one game day per tick of a timed routine, and the fan-out to
// the other managers at the middle of the month, the month roll, the quarter and the year roll.
class TimeScript {
  public:
    static TimeScript* r;
    static constexpr const char* routineName = "timeCounter";
    static constexpr int maxTotalDays = lastCalendarDay;

    struct TimeButtonView {
        std::string monthText;
        bool playingIndicatorShown = true;
        bool pausedIndicatorShown = false;
        std::string speedText = "Normal speed";
    };
    struct PausePanelView {
        bool shown = false;
        bool hintShown = false;
        std::string hintText = "Time stands still. Tap the time button to let the days run again.";
    };
    struct DaySliderView {
        int value = 0;
        int minValue = 0;
        int maxValue = 30;
    };

    // What the calendar sets off, filled by the scene at start-up: the clock knows no other
    // manager. Each list runs in its order.
    struct Handlers {
        std::vector<std::function<void()>> midMonthly;
        std::vector<std::function<void()>> monthly;
        std::vector<std::function<void()>> quarterly;
        std::vector<std::function<void()>> yearly;
        std::vector<std::function<void()>> afterDay;  // at the end of every day that passes
        // After the month roll with its quarter and year, before its autosave.
        std::vector<std::function<void()>> monthClosed;
        std::function<void()> autosave;         // after the mid-month and the month roll
        std::function<bool()> pauseHintWanted;  // the pause panel may show its hint
    };
    Handlers handlers;

    TimeButtonView timeButton;
    PausePanelView pausePanel;
    DaySliderView daySlider;
    int totalDays = 0;
    int totalMonths = 0;
    int totalYears = 0;
    std::uint8_t currentMonth = 1;
    std::uint8_t currentDay = 1;
    bool play = true;
    bool oldPlay = true;
    std::array<std::string, 13> monthNames;
    float timeSpeed = 0.3f;
    bool forced = false;
    float normalTimeSpeed = 0.3f;

    void awake();
    void start();
    // Starts the day routine; it waits timeSpeed (read anew every time), then ticks, for ever.
    void timeCounter();
    // One run of the routine's body: a day passes unless time stands still.
    void dayTick();

    void pausePlay();
    void forcePause();
    void returnPausePlay();
    void changeSpeed();
    void updateTimeUI(bool withSlider);
    void loadTime(int tDays);
    std::string getMonthName(int m) const;

    void dailyEvents();
    void midMonthlyEvents();
    void monthlyEvents();
    void quarterlyEvents();
    void yearlyEvents();
};

}  // namespace nc
