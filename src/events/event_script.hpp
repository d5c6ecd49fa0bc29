#pragma once

namespace nc {

// Random city events and reminders; for now the clock's quarterly hooks.
class EventScript {
  public:
    static EventScript* r;

    void chooseRandomEvent();
    void checkReminders();
};

}  // namespace nc
