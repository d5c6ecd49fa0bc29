#pragma once

#include "records/city.hpp"
#include "records/episode_modifier.hpp"

// The effects of the scripted episode events that show a message of their own.
namespace nc::modifier {

// Up to the gift's amount of its good from `giver`, as far as the store has room; a full store
// takes nothing and shows nothing.
void giveGoods(EpModType type, const City& giver);
// The city's opinion falls by 1, with the message that says so.
void insult(const City& city);
// The fixed message of a type that only tells part of the story.
void storyMessage(EpModType type);
// The city rises against the kingdom: the message, its opinion at -2, the rebellion itself.
void rebellion(EpModType type, City& city);

}  // namespace nc::modifier
