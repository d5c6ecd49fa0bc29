#pragma once

#include <string>

namespace nc {

struct City;

// Once a quarter one small surprise may strike the city, and the player is reminded once of
// vacant advisor posts.
class EventScript {
  public:
    static EventScript* r;

    static constexpr int nrOfRandomEvents = 16;
    float chance = 0;            // the success chance of the event being tried
    int lastRequest = 0;         // month of the last request asked; not saved
    int advisoReminderWait = 0;  // quarters in a row with a post vacant; -1 once reminded

    void chooseRandomEvent();
    // The event of that number (0..15); any other number is no event.
    void runEvent(int number);
    void checkReminders();

    // The events, by their number in the draw.
    void request();
    void gift();
    void debtHelp();
    void loweredOpinion();
    void compliment();
    void theft();
    void amazedVisitors();
    void devotedPopulace();
    void leftoverMaterials();
    void slums();
    void losingFace();
    void helpFromThePublic();
    void authorityRelief();
    void foodForThePoor();
    void palatialGrand();
    void entrustedFunds();

  private:
    // Sets the chance and draws against it.
    bool draw(float successChance);
    // A building's one-in-ten windfall, when one stands and the store has the room it needs.
    bool buildingWindfall(int type, int roomNeeded);
    // A random city of the world; null when the world has none.
    City* randomCity();
    // A random city that is foreign, shown, of the known world and discovered; null otherwise.
    City* randomEligibleCity();
};

}  // namespace nc
