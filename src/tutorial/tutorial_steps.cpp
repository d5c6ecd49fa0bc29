/*
 * Builds the tutorial's script: twenty steps, each with a kind of goal, a number to reach, a long
 * explanation and a short task. Small helpers wrap pieces of text in rich text tags, and
 * defineSteps joins them into the finished strings. A step's position in the list is its number,
 * and the stored progress, the pictures, the building unlocks and the arrows all go by that
 * number. lightStart has to call defineSteps before it opens a panel, since the panels take their
 * text from this list.
 */
#include <string>

#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

// Highlighted words and the lines that tell the player what to do next.
std::string gold(const std::string& text) {
    // Opens and closes its own colour, so it can stand inside another helper: title("Welcome to "
    // + gold("Nilecrest")) keeps the large bold type on both sides of the coloured word. The
    // result is a std::string, which is what lets a plain literal be added before or after it.
    return "<color=#8E6200>" + text + "</color>";
}

// Each step ends its explanation with this line. The two line breaks at the front leave one blank
// line after the body text, so the callers add none themselves.
std::string instructionLine(const std::string& text) {
    return "\n\n<color=#A2907E>" + text + "</color>";
}

// Comes first in each explanation. Being a std::string, it also starts the chain of + that
// follows; two plain literals could not be added that way, only written side by side.
std::string title(const std::string& text) {
    // The single line break puts the body directly under the heading, so the text after a title
    // starts without one.
    return "<b><size=44>" + text + "</size></b>\n";
}

}  // namespace

// The second argument is the amount stepDone compares with: 2 huts, 10 stone, 4 bricks. It is 0
// where the answer is a plain yes or no, as with the gift to Gebtu or the advisor, and where the
// step isn't polled. The amounts in the texts are written by hand, so a changed goal needs its
// explanation and its short task changed with it. Information steps have an empty short text
// because closing their explanation leads on to the next step without opening the small panel.
void TutorialScript::defineSteps() {
    using enum goalTypes;
    // lightStart calls this at each start, so the list is emptied first; a second start would
    // otherwise leave 40 entries. Clearing destroys the old steps, so a pointer obtained from
    // current() before this call must not be used after it.
    steps.clear();
    // Room for all twenty at once, so adding a step doesn't move the earlier ones. The order below
    // is fixed by numbers kept elsewhere: putting a step in at position 5 would shift the farm to
    // 6, while its picture, its unlock and the menu closing would still belong to 5, and a stored
    // step of 5 would resume at the new one. Such a change has to touch stepCount, stepPictures,
    // the unlock table, the step numbers in the panel and indicator code, and the pause hint's
    // limit in the scene.
    steps.reserve(stepCount);
    // 0
    steps.emplace_back(
        next, 0,
        title("Welcome to " + gold("Nilecrest")) + "In " + gold("Nilecrest") +
            " you found, build and manage the cities of Egypt through its long history. Each "
            "city has its land, its river and its neighbours, and each asks something new of "
            "you. Here in " +
            gold("Zawty") + " you will learn the ways of an overseer, one task at a time." +
            instructionLine("Tap the button below to begin."),
        "");
    // 1
    steps.emplace_back(
        buildMarket, 1,
        title("The market") + "A " + gold("market") +
            " hands out food <sprite=0>, linnen <sprite=1> and pottery <sprite=2> to the "
            "households around it. A household outside every market's reach goes without.\n\n"
            "Drag with one finger to move the view, pinch to zoom and twist with two fingers to "
            "turn it." +
            instructionLine(
                "Open the building menu, choose the market and press Build. Move the view to "
                "put it in place, then confirm."),
        "Build  1  market");
    // 2
    steps.emplace_back(
        buildWell, 1,
        title("The well") + "A " + gold("well") +
            " brings water to the households around it. Wells need ground water: they cannot "
            "be dug on " +
            gold("dry land") + ". Build it near your market, so that both reach the same homes." +
            instructionLine("Open the building menu and build a well."),
        "Build  1  well");
    // 3
    steps.emplace_back(
        next, 0,
        title("Households") + "Your citizens live in " + gold("households") +
            ". A household needs water from a well and food <sprite=0> from a market; finer "
            "homes ask for linnen <sprite=1> and pottery <sprite=2> as well. A household whose "
            "needs go unmet for too long, or whose citizen has no work, is " +
            gold("abandoned") + " and its people leave the city." +
            instructionLine("Tap the button below to continue."),
        "");
    // 4
    steps.emplace_back(
        buildShackInMarketZone, 2,
        title("Huts") + "The simplest household is the " + gold("hut") +
            ". Build two huts where both the market and the well reach them: the zones show "
            "while you place a house. Each hut eats " +
            gold("1") + " food <sprite=0> a year and pays tax in gold <sprite=8>." +
            instructionLine("Build two huts in the market zone."),
        "Build  2  huts");
    // 5
    steps.emplace_back(
        buildFarm, 1,
        title("Farms") + "Your huts will soon be hungry. A " + gold("grain farm") +
            " grows food <sprite=0>, but only on " + gold("fertile land") +
            " close to water: look for the green ground along the river." +
            instructionLine("Open the production tab of the building menu and build a grain farm."),
        "Build  1  farm");
    // 6
    steps.emplace_back(
        next, 0,
        title("Collecting") + "What a building produces waits in it until you " + gold("collect") +
            " it: tap the bubble that rises over the building to bring its goods into your "
            "stores. Tap a building to see its details. Your households eat the food <sprite=0> "
            "you gather, so keep the stores filled." +
            instructionLine("Tap the button below to continue."),
        "");
    // 7
    steps.emplace_back(
        activeClayPits, 1,
        title("Clay") + gold("Clay") +
            " <sprite=3> is dug from wet ground by a clay pit. Many buildings are made of it, "
            "and a brickyard turns it into bricks <sprite=4>. A clay pit needs a worker: every "
            "hut gives one.\n\nWhen you need time to think, the " +
            gold("time button") + " in the corner pauses the days, and starts them again." +
            instructionLine("Build a clay pit on wet land."),
        "Build  1  clay pit");
    // 8
    steps.emplace_back(
        activeTradeStation, 1,
        title("Trade") + "Goods you cannot make yourself come through " + gold("trade") + ". A " +
            gold("trade station") +
            " deals with the cities of the world, but it works only with a worker, and your "
            "huts have no one to spare: build one more hut as well." +
            instructionLine("Open the administration tab, build a trade station and another hut."),
        "Build  1  trade station\nand  1  hut");
    // 9
    steps.emplace_back(
        tradeWithGebtu, 0,
        title("Friends abroad") + "A city trades only with those it likes: its " + gold("opinion") +
            " of you must be " + gold("5") +
            " or more. A gift raises it. Gebtu thinks fairly well of you already; one gift "
            "should do." +
            instructionLine("Open the world map, choose Gebtu and send it a gift."),
        "Send a gift to Gebtu");
    // 10
    steps.emplace_back(
        stoneAmount, 10,
        title("Buying") + "Gebtu sells " + gold("stone") +
            " <sprite=5>. Choose Gebtu as your trade station's partner and buy from it with "
            "gold <sprite=8>. Every partner trades only so much a year: its " +
            gold("trade capacity") + " fills up and empties again at the new year." +
            instructionLine("Buy stone until you have ten."),
        "Have  10  stone");
    // 11
    steps.emplace_back(next, 0,
                       title("Warehouses") + "Your stores hold only so much. A " +
                           gold("warehouse") + " adds room for every good, and from it you can " +
                           gold("throw away") +
                           " goods you have no use for, to make room for others." +
                           instructionLine("Tap the button below to continue."),
                       "");
    // 12
    steps.emplace_back(
        hireAdvisor, 0,
        title("The civic center") + "The " + gold("civic center") +
            " raises the tax your households pay in gold <sprite=8> and lets you hire " +
            gold("advisors") +
            ", each of whom helps the city in his own way. Open it with a tap once it stands." +
            instructionLine("Build a civic center and hire an advisor."),
        "Build  1  civic center\nand hire  1  advisor");
    // 13
    steps.emplace_back(
        next, 0,
        title("Authority") + gold("Authority") +
            " <sprite=9> is the weight your word carries. Buildings and advisors add to it, and "
            "you spend it on imperial actions, on demands of other cities and on raising extra "
            "tax. Should it fall below zero, the city stops listening." +
            instructionLine("Tap the button below to continue."),
        "");
    // 14
    steps.emplace_back(
        brickAmount, 4,
        title("Refining") + "Some goods are made from others. A " + gold("brickyard") +
            " turns clay <sprite=3> into bricks <sprite=4>, but only when you order it: tap the "
            "brickyard and add runs to its " +
            gold("queue") + "." +
            instructionLine("Build a brickyard and make bricks until you have four."),
        "Have  4  bricks");
    // 15
    steps.emplace_back(
        next, 0,
        title("Soldiers") + "Egypt is not always at peace. " + gold("Axemen") +
            " <sprite=10> are trained in barracks and " + gold("archers") +
            " <sprite=11> at an archery range. Together they defend the city and march against "
            "its enemies." +
            instructionLine("Tap the button below to continue."),
        "");
    // 16
    steps.emplace_back(
        explore, 0,
        title("Exploring") + "Beyond the known cities lie places no one has mapped. An " +
            gold("expedition base") +
            " sends explorers to them; what they find may be worth a great deal." +
            instructionLine(
                "Build an expedition base, then explore ''Maghareh'' from the world map."),
        "Build  1  expedition base\nand explore ''Maghareh''");
    // 17
    steps.emplace_back(greatProj, 0,
                       title("The great project") + "Every episode has a " + gold("great project") +
                           " <sprite=13>, a monument for the ages. " + gold("Construction camps") +
                           " build it from the goods you give them. Zawty's is the " +
                           gold("Grand Temple") +
                           ": two collections from a construction camp complete it." +
                           instructionLine("Build a construction camp and build the Grand Temple."),
                       "Build the Grand Temple");
    // 18
    steps.emplace_back(
        complete, 0,
        title("Campaigns") + "A " + gold("campaign") + " is a chain of " + gold("episodes") +
            ", each with its goals. When all goals are met, the episode panel lets you go on; "
            "the last episode completes the campaign." +
            instructionLine("Open the episode panel and finish the campaign."),
        "Finish campaign");
    // 19
    steps.emplace_back(
        end, 0,
        title("Well done, overseer") + "You have finished the " + gold("tutorial") +
            ". Every building is now yours to build, and a new city, " + gold("Lahun") +
            ", has appeared on the world map. Stay in Zawty as long as you like." +
            instructionLine("When you are ready, start a new campaign from the menu."),
        "Choose a new campaign");
}

}  // namespace nc
