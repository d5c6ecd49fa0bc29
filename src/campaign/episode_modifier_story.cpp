/*
 * Shows the scripted events that tell a part of the story, and starts rebellions. A story event
 * looks up its fixed text by type and ends with the message, changing nothing in the city or the
 * world. A rebellion picks its text in the same way, but then also alters the city's record and
 * hands it to the world.
 */
#include <string>

#include "campaign/episode_modifier_effects.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc::modifier {

namespace {

// The texts are plain pointers to string literals, which live as long as the program, so a Story
// can be returned and copied freely.
struct Story {
    const char* title;
    const char* body;
    // Handed unchanged to the message window; the raiders' camp uses 1, as the rebellion message
    // does, and the other stories use 0.
    int indicatorType;
    bool goalLine;  // the effect line names the goal the story sets
};

// A type without a case gets the food reminder, so a new story needs both its case here and its
// entry in the list of applyEpisodeModifier that leads to storyMessage.
Story storyOf(EpModType type) {
    switch (type) {
        case EpModType::lumberReminder:
            return {"A helpful merchant",
                    "A foreign merchant recently remarked on the fact that our city doesn't have "
                    "any forests, thereby reminding us that any clay we will need must be "
                    "imported...",
                    0, false};
        case EpModType::raidOnBeijing:
            return {"Raiders at the capital",
                    "Nomads from the desert have raided the farms and villages around the royal "
                    "capital! Much grain and cattle was lost before the alarm was raised. A part "
                    "of the royal army has set out to hunt the raiders down, and the court asks "
                    "every governor to keep a watchful eye on the roads.",
                    0, false};
        case EpModType::raidersFound:
            return {"Raiders found!",
                    "Our scouts have found the camp of the nomads who have been plaguing the "
                    "land! It lies hidden among the dunes, not far from our city. The pharaoh "
                    "orders us to gather our soldiers and destroy it before they strike again.",
                    1, true};
        case EpModType::rebellionForeshadowing:
            return {"Rumors of Rebellion",
                    "Travellers speak of secret meetings among the nobles of a neighbouring city. "
                    "It is said that they resent the royal taxes and plan to break with the "
                    "kingdom. If the rumours are true, we had better be ready when the time comes.",
                    0, false};
        case EpModType::tuyuhunThreat:
            return {"Raiders in the mountains",
                    "Herdsmen have seen bands of armed nomads moving through the western "
                    "mountains. Nobody knows where they are headed, but such men rarely travel "
                    "far without seeking plunder. It would be wise to strengthen our army.",
                    0, false};
        default:  // foodReminder
            return {"Food for the people",
                    "This land can sadly not provide enough food for the people, it is thus of "
                    "utmost importance that we find ways to import food from elsewhere.",
                    0, false};
    }
}

// In the scripted branch `city` is not read, so the text stays the same whichever city the
// modifier names, while rebellion() still acts on the city it was given.
std::string rebellionBody(EpModType type, const City& city) {
    if (type == EpModType::kaifengRebellion) {
        // The scripted rebellion of one story: its city is named by the story, not the record.
        return "The nobles of Hutwaret have done what the rumours foretold: they have driven out "
               "the royal officials and closed their gates to the kingdom! Hutwaret now answers "
               "to no one but its own lords. Such defiance cannot be allowed to stand.";
    }
    return "A group of disloyal elites have managed to spread their influence to such an extent "
           "that the city of " +
           city.name + " no longer respects royal authority. Their arrogance must be punished!";
}

}  // namespace

void storyMessage(EpModType type) {
    const Story story = storyOf(type);
    // Both outcomes have to be std::string for the conditional to compile, and the wrapped colour
    // makes each + join text. Without a goal line the effect stays empty.
    const std::string effect = story.goalLine ? std::string(StandardColors::r->lightGreyTxt) +
                                                    "Goal: Destroy the nomad camp"
                                              : std::string();
    UIScript::r->message(story.title, story.body, story.indicatorType, effect, false);
}

// Takes the city by mutable reference because it writes to the record itself; a copy would lose
// the new opinion.
void rebellion(EpModType type, City& city) {
    UIScript::r->message("Rebellion breaks out", rebellionBody(type, city), 1,
                         std::string(StandardColors::r->lightGreyTxt) +
                             "<size=30>The rebellion must end - Through military action or by "
                             "raising thier opinion to 3",
                         false);
    // Set outright rather than lowered step by step, so an opinion of 6 and one of -1 both end at
    // -2. From there the peaceful way named in the message, an opinion of 3, is five points up. It
    // comes before causeRebellion so that the rebellion starts with the new value in place.
    city.opinion = -2;
    WorldScript::r->causeRebellion(city, false);
}

}  // namespace nc::modifier
