/*
 * Posts a single message once an advisor post opened by a completed event has stayed vacant over
 * several checks. postWanted compares the event history with the hired advisors, and
 * checkReminders keeps its progress in advisoReminderWait: 0 while nothing is wanted, counting up
 * during a vacancy, -1 once the message is out.
 */
#include <array>

#include "city/construction_script.hpp"
#include "events/event_lines.hpp"
#include "events/event_script.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

namespace {

constexpr std::uint8_t vacant = 99;

// Each level of the civic center opens one more advisor post.
bool postWanted() {
    constexpr std::array<int, 3> civicCenters{4, 26, 27};
    const auto& hired = ConstructionScript::r->hiredAdvisors;
    for (std::size_t level = 0; level < civicCenters.size(); ++level) {
        if (!events::hasCompleted(civicCenters[level])) {
            continue;
        }
        // Level 1 (event 26) looks at posts 0 and 1, as far as the list reaches.
        for (std::size_t post = 0; post <= level && post < hired.size(); ++post) {
            if (hired[post] == vacant) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void EventScript::checkReminders() {
    if (advisoReminderWait == -1) {
        return;
    }
    if (!postWanted()) {
        advisoReminderWait = 0;
        return;
    }
    // Counting from 0, the fourth vacant check in a row posts the message.
    if (++advisoReminderWait > 3) {
        UIScript::r->message("Vacant position in the city hall",
                             "The people urges you to take advantage of the city hall's "
                             "facilities and hire an advisor, as this will help you in governing "
                             "the city.",
                             2, "", false);
        advisoReminderWait = -1;
    }
}

}  // namespace nc
