/*
 * Chooses and makes the player's moves outside plain city building, reading the game's live
 * singletons to see which buttons are shown and throwing dice among them. answerCover is the hub:
 * it hands the turn to the battle, the dispatch panel, the tutorial or the open map, and the map
 * passes it on to the city panel or the interaction panel. Presses go through Hands::act and time
 * through the driver's advance command, so whoever implements Hands can check the game around each
 * one. Several counters rise only when the state after a press shows that it took effect, while
 * others simply count presses.
 */
#include "world_play.hpp"

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "city/construction_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/building_types.hpp"
#include "tutorial/tutorial_script.hpp"
#include "world/new_battle_script.hpp"
#include "world/world_script.hpp"

namespace nc::soak {

namespace {

// Looked up through r on each call, so no reference outlives the move that asked for it.
WorldScript& world() {
    return *WorldScript::r;
}

NewBattleScript& battle() {
    return *NewBattleScript::r;
}

// The world's presses bring goods only through the store's own checks of its room.
const ActionLicence plain{};

// Returns the entry itself, not its place in the list. The list must not be empty, since the range
// would then run from 0 to -1; the callers test for that first.
int pickIndex(Hands& hands, const std::vector<int>& list) {
    return list[static_cast<std::size_t>(hands.range(0, static_cast<int>(list.size()) - 1))];
}

// The diplomats and the answered requests on their way: each gift, demand or met request adds
// one.
std::size_t movesUnderWay() {
    // Callers read this before and after a press: a longer list means that the game took the move,
    // an equal one that it refused.
    return world().waitingInterractions.size();
}

}  // namespace

// The open world map is not a cover here, though answerCover plays it too, so answerCover can
// return true when this gives false.
bool WorldPlayer::coverShown() {
    return battle().battleUI.shown || world().dispatchPanel.shown ||
           TutorialScript::r->tutorialSection.largePanel.shown;
}

bool WorldPlayer::answerCover() {
    // The order decides who gets the turn when several screens stand at once: the battle, then the
    // dispatch, then the tutorial.
    if (battle().battleUI.shown) {
        fight();
        return true;
    }
    if (world().dispatchPanel.shown) {
        answerDispatch();
        return true;
    }
    auto& tutorial = *TutorialScript::r;
    if (tutorial.tutorialSection.largePanel.shown) {
        // The text is built before the press, so it names the step being closed and not the one
        // that closing may lead to.
        hands_.act("press Continue on the tutorial's step " + std::to_string(tutorial.currentStep),
                   plain, [] { TutorialScript::r->closeLargePanel(); });
        ++counts_.tutorialPanelsClosed;
        // The next step's explanation comes after a pause of its own.
        if (!tutorial.tutorialSection.largePanel.shown) {
            wait(hands_.range(1, 4));
        }
        return true;
    }
    // Reached only with no cover standing, so a battle or a dispatch raised over the map is
    // settled before the map is pressed again.
    if (world().worldOpen) {
        playWorldMap();
        return true;
    }
    return false;
}

void WorldPlayer::wait(double seconds) {
    char line[32];
    std::snprintf(line, sizeof line, "advance %.1f", seconds);
    // Offset 8 skips "advance ", so the label and the command share one rounded number: 2.5 gives
    // "advance 2.5" and "let 2.5 seconds pass". The closure takes its own copy of the text because
    // line is a local buffer.
    hands_.act("let " + std::string(line + 8) + " seconds pass", plain,
               [this, text = std::string(line)] { hands_.command(text); });
}

// Fights the battle on screen to its end with its two buttons, and leaves it.
void WorldPlayer::fight() {
    // One call makes at most one move, so a battle takes many turns of answerCover to finish.
    auto& b = battle();
    const auto& ui = b.battleUI;
    // Open help uses up the turn; the two battle buttons wait for the next call.
    if (ui.infoPanel.shown) {
        hands_.act("close the battle's help", plain, [] { NewBattleScript::r->closeInfo(); });
        return;
    }
    const std::string main = "press " + ui.mainButton.label + " on the battle screen";
    switch (b.battleStage) {
        case 0:
            // The dice are thrown one after another. With both buttons shown, 40 turns in 100 go
            // to the bribe, 5 in 100 of the other 60 (3) to the help, and the remaining 57 to the
            // main button.
            if (ui.bribeButton.shown && hands_.chance(40)) {
                hands_.act("press " + ui.bribeButton.label, plain,
                           [] { NewBattleScript::r->bribeButtonFunc(); });
                // Read after the press, so an offer that did not bribe the enemy adds nothing.
                counts_.bribes += b.enemyBribed ? 1 : 0;
            } else if (hands_.chance(5)) {
                hands_.act("open the battle's help", plain, [] { NewBattleScript::r->openInfo(); });
            } else if (ui.mainButton.shown) {
                hands_.act(main, plain, [] { NewBattleScript::r->mainButtonFunc(); });
            }
            return;
        case 1:
            // In this stage the main button is the retreat. One turn in 100 is enough because the
            // roll comes again after each short wait, and the retreated test keeps a second press
            // from counting the same retreat twice.
            if (ui.mainButton.shown && !b.retreated && hands_.chance(1)) {
                hands_.act(main, plain, [] { NewBattleScript::r->mainButtonFunc(); });
                counts_.retreats += b.retreated ? 1 : 0;
            } else if (hands_.chance(2)) {
                hands_.act("open the battle's help", plain, [] { NewBattleScript::r->openInfo(); });
            } else {
                // Half a second to three seconds, in steps of a half.
                wait(hands_.range(1, 6) * 0.5);
            }
            return;
        default:
            if (ui.mainButton.shown && hands_.chance(70)) {
                hands_.act(main, plain, [] { NewBattleScript::r->mainButtonFunc(); });
                // ui refers to the live screen, so this reads its state after the press: the
                // battle counts once the screen is gone, and a press that leaves it standing adds
                // nothing.
                counts_.battlesFought += ui.shown ? 0 : 1;
            } else {
                wait(1);
            }
            return;
    }
}

void WorldPlayer::answerDispatch() {
    auto& w = world();
    // Changing the type uses up the turn and the army is sent or held back on a later one. With
    // the choice shown, 30 turns in 100 change it, 49 dispatch (70 in 100 of the other 70) and 21
    // cancel; without it the split is 70 to 30.
    if (w.dispatchPanel.typeChoiceShown && hands_.chance(30)) {
        const int other = w.tempType == 0 ? 1 : 0;
        hands_.act(std::string("choose to ") + (other == 0 ? "raid" : "conquer"), plain,
                   [other] { WorldScript::r->displayDispatchPanel(other); });
    } else if (hands_.chance(70)) {
        hands_.act("dispatch the army", plain, [] { WorldScript::r->dispatch(); });
        ++counts_.dispatches;
    } else {
        hands_.act("cancel the dispatch", plain, [] { WorldScript::r->cancelDispatch(); });
        ++counts_.dispatchesCancelled;
    }
}

void WorldPlayer::openWorld() {
    // Does nothing when the corner has no button or the map is already open, so it can be called
    // at any time.
    if (!world().cornerUI.worldButtonShown || world().worldOpen) {
        return;
    }
    hands_.act("open the world map", plain, [] { WorldScript::r->openWorld(); });
    wait(1);
}

// One press on the open map: a city's icon, its panel's buttons, the interaction panel's, or the
// way back to the city.
void WorldPlayer::playWorldMap() {
    auto& w = world();
    // One roll serves all the branches, so the shares depend on what is shown. With both panels
    // up, 1 to 50 goes to the interaction panel, 51 to 75 to the city panel, 76 to 90 to an icon
    // and 91 to 100 back to the city. With neither panel, 1 to 90 taps an icon. If the way back is
    // not shown, 91 to 100 taps an icon as well.
    const int roll = hands_.range(1, 100);
    if (w.cityInterFrame.shown && roll <= 50) {
        useInteractionPanel();
    } else if (w.cityPanel.shown && roll <= 75) {
        useCityPanel();
    } else if (roll <= 90 || !w.cornerUI.returnToCityShown) {
        // A player with an expedition base at home looks for a place to explore, one with
        // goods to spare for a city that asks for them.
        const bool exploring = ConstructionScript::r->nrOfBldsCompl[bld::expeditionBase] > 0 &&
                               w.expeditionData.destination == 99;
        std::vector<int> shown;
        std::vector<int> wanted;
        for (std::size_t i = 0; i < w.citiesContainer.size(); ++i) {
            if (w.citiesContainer[i].shown) {
                shown.push_back(static_cast<int>(i));
                // The same index serves the icons and the cities, so the two lists must keep the
                // same order.
                const City& city = w.cities()[i];
                if ((exploring && city.undiscovered) || city.requestDeadline != -1) {
                    wanted.push_back(static_cast<int>(i));
                }
            }
        }
        // With no icon to tap, a second passes instead, so the turn still moves the game on.
        if (shown.empty()) {
            wait(1);
            return;
        }
        // The wanted list may be empty and is tested before the coin is thrown. The other half of
        // the taps draw from all shown cities, so cities with nothing to offer get opened too.
        const int i = pickIndex(hands_, !wanted.empty() && hands_.chance(50) ? wanted : shown);
        hands_.act("tap city " + std::to_string(i) + " on the world map", plain, [i] {
            WorldScript::r->citiesContainer[static_cast<std::size_t>(i)].local.tap();
        });
        ++counts_.citiesTapped;
    } else {
        hands_.act("return to the city", plain, [] { WorldScript::r->openCity(); });
        wait(1);
    }
}

void WorldPlayer::useCityPanel() {
    auto& w = world();
    const auto& actions = w.cityPanel.actions;
    std::vector<std::pair<std::string, std::string>> offered;  // what the button says, its move
    if (actions.shown && actions.buttonRowShown) {
        if (actions.attackButton.shown) {
            offered.emplace_back(actions.attackButton.label, "attack");
        }
        if (actions.diplomacyButtonShown) {
            offered.emplace_back("Diplomacy", "giftDemand");
        }
        if (actions.exploreButtonShown) {
            offered.emplace_back("Explore", "explore");
        }
    }
    // Tried ahead of the button row. If the coin goes against it and the row offers nothing, the
    // turn ends without a press.
    if (w.requestPanel.shown && hands_.chance(50)) {
        const std::size_t before = movesUnderWay();
        hands_.act("press Meet request", plain, [] { WorldScript::r->meetRequest(); });
        counts_.requestsMet += movesUnderWay() > before ? 1 : 0;
        return;
    }
    if (offered.empty()) {
        return;
    }
    const auto& [label, move] =
        offered[static_cast<std::size_t>(hands_.range(0, static_cast<int>(offered.size()) - 1))];
    hands_.act("press " + label + " on the city panel", plain,
               [move] { WorldScript::r->openInterraction(move); });
}

void WorldPlayer::useInteractionPanel() {
    auto& w = world();
    const auto& panel = w.cityInterPanel;
    // The count pointer does two jobs: it names the counter that a successful press raises, and it
    // marks the kind of offer, since the code below compares it with the addresses of gifts and
    // expeditions. Null means that the press is not counted.
    struct Offer {
        std::string what;
        std::function<void()> press;
        int* count;
    };
    std::vector<Offer> offers;
    for (int i = 0; i < 3; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (panel.giftButtonsShown && panel.giftButtons[index].shown) {
            offers.push_back({"send the gift " + panel.giftButtons[index].label,
                              [i] { WorldScript::r->sendGiftInterraction(i); }, &counts_.gifts});
        }
        if (panel.demandButtonsShown && panel.demandButtons[index].shown) {
            offers.push_back({"demand " + panel.demandButtons[index].label,
                              [i] { WorldScript::r->demandInterraction(i); }, &counts_.demands});
        }
    }
    // The panel's attack is a conquest; the dispatch panel offers the raid.
    if (panel.attackButton.shown) {
        offers.push_back({"press " + panel.attackButton.label,
                          [] { WorldScript::r->displayDispatchPanel(1); }, nullptr});
    }
    // The dice sit in the condition, so this is offered on 30 turns in 100 at most and must then
    // win the draw against the other offers.
    if (panel.breakFreeButton.shown && hands_.chance(30)) {
        offers.push_back({"press " + panel.breakFreeButton.label,
                          [] { WorldScript::r->addDipInter("breakFree"); }, nullptr});
    }
    if (panel.sendExpeditionButton.shown) {
        offers.push_back({"press " + panel.sendExpeditionButton.label,
                          [] { WorldScript::r->sendExpedition(); }, &counts_.expeditions});
    }
    // Closing is the way out of a panel that offers nothing, and otherwise ends the visit on 15
    // turns in 100.
    if (offers.empty() || hands_.chance(15)) {
        hands_.act("close the interaction panel", plain,
                   [] { UIScript::r->openClose(WorldScript::r->cityInterFrame); });
        return;
    }
    // Mostly a gift: the opinion that gifts raise is what opens a city's trade.
    std::vector<int> gifts;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        if (offers[i].count == &counts_.gifts) {
            gifts.push_back(static_cast<int>(i));
        }
    }
    // The second draw covers all offers, gifts included. With 3 gifts among 6 offers and an even
    // draw, a gift comes up on 60 + 40 * 3 / 6 = 80 turns in 100.
    const Offer& offer = offers[static_cast<std::size_t>(
        !gifts.empty() && hands_.chance(60)
            ? pickIndex(hands_, gifts)
            : hands_.range(0, static_cast<int>(offers.size()) - 1))];
    const std::size_t moves = movesUnderWay();
    const auto destination = w.expeditionData.destination;
    hands_.act(offer.what, plain, offer.press);
    // An expedition shows as a changed destination, a gift or a demand as one more move under way,
    // so each kind needs its own test against the values read before the press.
    const bool sent = offer.count == &counts_.expeditions
                          ? w.expeditionData.destination != destination
                          : movesUnderWay() > moves;
    if (offer.count && sent) {
        ++*offer.count;
    }
}

bool WorldPlayer::dismissNews() {
    std::vector<int> shown;
    for (const auto& card : UIScript::r->messages) {
        if (card.shown) {
            shown.push_back(card.id);
        }
    }
    if (shown.empty() || !hands_.chance(40)) {
        return false;
    }
    // The first shown card in the list's order goes. The press names it by id, not by its place in
    // the list.
    const int id = shown.front();
    hands_.act("close news card " + std::to_string(id), plain,
               [id] { UIScript::r->destroyMessage(id); });
    ++counts_.newsDismissed;
    return true;
}

bool WorldPlayer::reopenTutorial() {
    const auto& section = TutorialScript::r->tutorialSection;
    if (!section.cornerElementShown || !section.smallPanel.shown ||
        section.smallPanel.text.empty() || section.largePanel.shown) {
        return false;
    }
    hands_.act("press ? on the tutorial's task", plain,
               [] { TutorialScript::r->openLargePanel(); });
    return true;
}

void WorldPlayer::choosePartner() {
    auto& cs = *ConstructionScript::r;
    // A bright entry takes the station; a grey one answers why not.
    std::vector<int> bright;
    std::vector<int> grey;
    for (std::size_t i = 0; i < cs.tradeRoutesPanel.entries.size(); ++i) {
        // Brightness is read from the tint: exactly white32 is bright, any other tint is grey.
        const auto& entry = cs.tradeRoutesPanel.entries[i];
        if (entry.shown) {
            (entry.tint == StandardColors::r->white32 ? bright : grey)
                .push_back(static_cast<int>(i));
        }
    }
    // Grey entries are tapped when no bright one exists, and otherwise on 10 turns in 100, so
    // refusals are tried as well.
    const bool greyTap = !grey.empty() && (bright.empty() || hands_.chance(10));
    // True only when both lists are empty, so the pick below always has an entry to draw.
    if (bright.empty() && !greyTap) {
        hands_.act("close the trade partner list", plain,
                   [] { ConstructionScript::r->openTradeRoutesPanel(); });
        return;
    }
    const int c = pickIndex(hands_, greyTap ? grey : bright);
    // Copied before the press, so the comparison afterwards is about this same station even if the
    // selection changes.
    const auto station = cs.currentLb;
    const auto before = station ? station->tradeCity : 99;
    hands_.act("choose trade partner " + std::to_string(c), plain,
               [c] { ConstructionScript::r->selectTradeCity(c); });
    counts_.partnersChosen += station && station->tradeCity != before ? 1 : 0;
    if (ConstructionScript::r->tradeRoutesPanel.shown) {
        hands_.act("close the trade partner list", plain,
                   [] { ConstructionScript::r->openTradeRoutesPanel(); });
    }
}

void WorldPlayer::trade() {
    auto& cs = *ConstructionScript::r;
    // One to three presses. The panel and its buttons are read again before each, because the
    // press before may have changed what is shown.
    for (int press = hands_.range(1, 3); press > 0; --press) {
        if (!cs.bldPanel.shown || !cs.bldPanel.tradePanelShown) {
            return;
        }
        std::vector<int> shown;
        for (std::size_t i = 0; i < cs.smallTradePanel.buttons.size(); ++i) {
            if (cs.smallTradePanel.buttons[i].shown) {
                shown.push_back(static_cast<int>(i));
            }
        }
        if (shown.empty()) {
            return;
        }
        const int i = pickIndex(hands_, shown);
        const int capacity = cs.smallTradePanel.capacity;
        hands_.act("press " + cs.smallTradePanel.buttons[static_cast<std::size_t>(i)].text +
                       " on the buy/sell panel",
                   plain, [i] { ConstructionScript::r->buySell2(i); });
        // Smaller remaining capacity is the sign that goods changed hands: from 20 to 10 counts
        // one trade, an unchanged 20 counts none.
        counts_.trades += cs.smallTradePanel.capacity < capacity ? 1 : 0;
    }
}

}  // namespace nc::soak
