#pragma once

// The parts of the state document, a group to a file, each described once (see
// state_visitors.hpp) and walked by StateWriter and StateLister.

namespace nc::headless {

// /time /catalogue /construction /global /tutorial
template <class V>
void timePart(V& v);
template <class V>
void cataloguePart(V& v);
template <class V>
void constructionPart(V& v);
template <class V>
void globalPart(V& v);
template <class V>
void tutorialPart(V& v);

// /history
template <class V>
void historyPart(V& v);

// /world
template <class V>
void worldPart(V& v);

// /ui/infoBox /ui/announcement /ui/messages /ui/bldPops /ui/floating
template <class V>
void feedbackParts(V& v);

}  // namespace nc::headless
