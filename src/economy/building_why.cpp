/*
 * Puts a building's state into one sentence. buildingWhy sorts the building into site, household,
 * workplace or neither, and the chosen helper returns the first reason that applies, so the order
 * of the tests decides which one is told. Dates come from the forecast functions as absolute
 * months, which when() turns into a distance from now(). Questions such as "what if a worker came"
 * are put to a changed copy, leaving the real building as it is.
 */
#include "economy/building_why.hpp"

#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "economy/building_forecast.hpp"
#include "economy/production_queue.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc {

namespace {

using std::to_string;

int now() {
    return TimeScript::r->totalMonths;
}

// "next month (May)" or "in 3 months (July)".
std::string when(int month) {
    const int ahead = month - now();
    return (ahead == 1 ? std::string("next month") : "in " + to_string(ahead) + " months") + " (" +
           TimeScript::r->getMonthName(month) + ")";
}

// An amount of a building's output or input in words: "5 bricks", "6 clay", "1 axeman".
std::string amountOf(int amount, const std::string& type) {
    const bool one = amount == 1;
    // A type not named below keeps its name for every amount, so 6 clay stays "6 clay". A new good
    // that is counted in pieces needs its plural added here.
    std::string noun = type;
    if (type == "axeman") {
        noun = one ? "axeman" : "axemen";
    } else if (type == "greatProjProgress") {
        noun = one ? "step on the great project" : "steps on the great project";
    } else if (type == "brick" || type == "sculpture" || type == "archer") {
        noun = one ? type : type + "s";
    }
    return to_string(amount) + " " + noun;
}

std::string output(const Building& type) {
    return amountOf(type.outputAmount, type.outputType);
}

std::string siteWhy(const LocalBuilding& lb) {
    // A completion month equal to the current one already counts as passed, so when() below is
    // given a month at least one ahead.
    if (lb.constructionCompletionMonth <= now()) {
        return "Its month of completion has passed: it will not be finished";
    }
    return "Waiting for its builders: finished " + when(lb.constructionCompletionMonth);
}

std::string emptyQueueWhy(const LocalBuilding& lb, const Building& type) {
    const auto& store = *InventoryScript::r;
    // Puts the amount a run takes beside the amount in the city's store, so the shortfall can be
    // read from the line.
    const auto missing = [&](const std::string& input, int amount) {
        return "Missing goods: a run takes " + amountOf(amount, input) + ", the city has " +
               to_string(store.checkItem(input));
    };
    // queueBar decides what keeps a run from being added. Values without a case here fall to the
    // default, which tells what a run would give and how long it takes.
    switch (queueBar(lb, type)) {
        case QueueBar::shortOfA:
            return missing(type.inputTypeA, type.inputAmountA);
        case QueueBar::shortOfB:
            return missing(type.inputTypeB, type.inputAmountB);
        case QueueBar::unitWaiting:
            return "Its " + type.outputType + " awaits your command: one unit at a time";
        case QueueBar::noGreatProject:
            return "No great project to work on";
        default:
            return "Nothing queued: a run gives " + output(type) + " " +
                   to_string(type.outputCooldown) + " months after it is added";
    }
}

std::string workplaceWhy(const LocalBuilding& lb, const Building& type) {
    if (!lb.active) {
        // The timer keeps what is left of it for the month a worker comes.
        LocalBuilding staffed = lb;
        // Only the copy is staffed; the forecast then answers as if the worker came this month.
        staffed.active = true;
        const auto after = nextOutputMonth(staffed, type, now());
        std::string line = "No worker: its work stands still until one comes";
        // Without a forecast month, or for a building that puts out nothing, the sentence ends at
        // the missing worker.
        if (after && type.outputAmount > 0) {
            const int wait = *after - now();
            line += ", then " + output(type) + " " + to_string(wait) + " month" +
                    (wait == 1 ? "" : "s") + " later";
        }
        return line;
    }
    // Reached only with a worker present, so an idle manual building is explained by its queue.
    if (type.manualProd && lb.productionQue == 0) {
        return emptyQueueWhy(lb, type);
    }
    if (lb.type == bld::tradeStation && !renewsTrade(lb)) {
        return "No trade partner: choose a city to trade with";
    }
    // A manual building with a full store waits until it is emptied, so the forecast is run on a
    // copy with nothing stored. Other buildings with a full store are handled further down, where
    // the coming output is lost instead.
    if (type.manualProd && storeFull(lb, type)) {
        LocalBuilding collected = lb;
        collected.storedProduce = 0;
        const auto after = nextOutputMonth(collected, type, now());
        return "Store full: collect it to go on" +
               (after ? ", then " + output(type) + " " + when(*after) : std::string());
    }
    const auto next = nextOutputMonth(lb, type, now());
    // An empty result means that no output falls within the months the forecast looks ahead.
    if (!next) {
        return "No output in the next " + to_string(forecastMonths) + " months";
    }
    // Comes before the store checks because a trade station's result is a renewed trade, not goods
    // to be stored.
    if (lb.type == bld::tradeStation) {
        return "Next: its partner's trade renews " + when(*next);
    }
    if (storeFull(lb, type)) {
        return "Store full: collect it, or the " + output(type) + " due " + when(*next) +
               " are lost";
    }
    std::string line = "Next: " + output(type) + " " + when(*next);
    // Warns of a partial loss: with a limit of 10, 8 stored and 5 due, the room is 2 and the line
    // says so.
    if (const int room = type.outputStorageLimit - lb.storedProduce; room < type.outputAmount) {
        line += "; the store has room for " + to_string(room);
    }
    return line;
}

std::string needWords(Need need) {
    switch (need) {
        case Need::well:
            return "no well in reach";
        case Need::food:
            return "no food";
        case Need::linnen:
            return "no linnen";
        case Need::pottery:
            return "no pottery";
        case Need::fancy:
            return "not in a fancy area";
        case Need::finances:
            return "bad finances";
        case Need::work:
            return "no work";
    }
    // Every case above returns; this gives an empty text for a value outside them.
    return {};
}

std::string householdWhy(const LocalBuilding& lb) {
    const auto wants = unmetNeeds(lb);
    const HouseholdForecast forecast = forecastHousehold(lb, now());
    if (wants.empty()) {
        // A house that lacks nothing today may still run short. Both months and the first want
        // must be known to say so; otherwise it counts as content.
        if (forecast.leaves && forecast.firstWant) {
            return "Content until it has " + needWords(*forecast.firstWant) + ": it leaves " +
                   when(*forecast.leaves);
        }
        return "Content: it lacks nothing";
    }
    // Only the first unmet need is named, so the order in which unmetNeeds lists them decides the
    // wording.
    const std::string unhappy = "Unhappy, " + needWords(wants.front()) + ": ";
    // Leaving is tested before recovery, so it is the one told if the forecast holds both.
    if (forecast.leaves) {
        return unhappy + "it leaves " + when(*forecast.leaves);
    }
    if (forecast.contentAgain) {
        return unhappy + "content again " + when(*forecast.contentAgain);
    }
    // Reached when the forecast shows neither leaving nor recovery; the running tutorial is then
    // given as the reason for staying.
    if (TutorialScript::r->tutorialActive) {
        return unhappy + "it stays while the tutorial runs";
    }
    return unhappy + "it stays for the next " + to_string(forecastMonths) + " months";
}

std::string abandonedWhy(const LocalBuilding& lb) {
    const ReoccupyBar bar = reoccupyBar(lb);
    switch (bar.kind) {
        case ReoccupyBar::none:
            return "Empty: new people move in next month";
        case ReoccupyBar::noJobs:
            return "Empty: newcomers wait for more jobs than workers";
        case ReoccupyBar::noWell:
            return "Empty: newcomers want a well in reach";
        case ReoccupyBar::noMarket:
            return "Empty: newcomers want a market in reach";
        case ReoccupyBar::noGood:
            // Only this case reads bar.good, so reoccupyBar has to set it whenever it returns
            // noGood.
            return "Empty: newcomers want " + std::string(bar.good->name) + " in the city's store";
        case ReoccupyBar::noFancy:
            return "Empty: newcomers want a fancy area";
    }
    return {};
}

}  // namespace

std::string buildingWhy(const LocalBuilding& lb) {
    const Building& type = ConstructionScript::r->bldTypes[lb.type];
    // Comes first so that an unfinished house or workshop is explained by its builders rather than
    // by needs or workers.
    if (!lb.constCompleted) {
        return siteWhy(lb);
    }
    if (isHousehold(lb.type)) {
        // For a household, active tells a lived-in house from an abandoned one.
        return lb.active ? householdWhy(lb) : abandonedWhy(lb);
    }
    // Any one of the three is enough: a building without workers still counts as a workplace if it
    // has an output or a manual queue.
    if (type.workerDemand > 0 || type.outputAmount > 0 || type.manualProd) {
        return workplaceWhy(lb, type);
    }
    return "Nothing holds it back: it needs no worker and no goods";
}

}  // namespace nc
