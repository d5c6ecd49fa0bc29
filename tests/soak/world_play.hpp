#pragma once

#include <functional>
#include <string>

#include "invariants.hpp"

namespace nc::soak {

// What the soak player did beyond its city.
struct WorldCounts {
    int citiesTapped = 0;
    int gifts = 0;
    int demands = 0;
    int requestsMet = 0;
    int expeditions = 0;
    int dispatches = 0;
    int dispatchesCancelled = 0;
    int battlesFought = 0;  // fought or bribed to the end and left
    int bribes = 0;
    int retreats = 0;
    int partnersChosen = 0;
    int trades = 0;
    int newsDismissed = 0;
    int tutorialPanelsClosed = 0;
};

// What a move needs of the player who makes it: checked presses, a driver command, its dice.
class Hands {
  public:
    virtual ~Hands() = default;
    virtual void act(const std::string& what, const ActionLicence& licence,
                     const std::function<void()>& press) = 0;
    virtual bool command(const std::string& line) = 0;
    virtual bool chance(int percent) = 0;
    virtual int range(int least, int most) = 0;
};

// The world map, the army, the battle screen, the news cards, the trade station's panels and the
// tutorial's panels, played through the buttons their panels show, as on screen.
class WorldPlayer {
  public:
    WorldPlayer(Hands& hands, WorldCounts& counts) : hands_(hands), counts_(counts) {}

    // A screen that covers the city and takes every tap: the battle, the army's dispatch, the
    // tutorial's explanation. Nothing else is played, saved or left while one stands.
    static bool coverShown();
    // Answers the covering screen or the world map with one press; false when neither stands.
    bool answerCover();
    // Closes a news card now and then; false when it closed none.
    bool dismissNews();
    // Opens the world map when the corner offers it.
    void openWorld();
    // Reopens the tutorial's explanation from its task panel; false when the panel offers none.
    bool reopenTutorial();
    // Taps an entry of the trade station's open partner list.
    void choosePartner();
    // A press or two of the buy/sell panel beside a trade station's building panel.
    void trade();

  private:
    void fight();
    void answerDispatch();
    void playWorldMap();
    void useCityPanel();
    void useInteractionPanel();
    // Lets the fades, the battle's blows and the tutorial's waits run: the scheduler's time.
    void wait(double seconds);

    Hands& hands_;
    WorldCounts& counts_;
};

}  // namespace nc::soak
