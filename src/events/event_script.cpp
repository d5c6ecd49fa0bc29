#include "events/event_script.hpp"

namespace nc {

EventScript* EventScript::r = nullptr;

// The events themselves arrive with their own subsystem.
void EventScript::chooseRandomEvent() {}
void EventScript::checkReminders() {}

}  // namespace nc
