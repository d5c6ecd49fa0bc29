/*
 * Describes the city-side parts of the state document: time, the building catalogue, construction,
 * campaign progress and the tutorial's position. Each part function places one record or list
 * under a path such as "/time", and the matching template in the unnamed namespace names its
 * fields and how to read them. The same walk serves StateWriter, which fills the document, and
 * StateLister, which gathers the help, so a field added to a template appears in both.
 */
#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/time_script.hpp"
#include "state_parts.hpp"
#include "state_visitors.hpp"
#include "tutorial/tutorial_script.hpp"

namespace nc::headless {

namespace {

// Read inside the fields only, so that --help walks the descriptions without a game.
const ConstructionScript& city() {
    return *ConstructionScript::r;
}

// Unqualified calls find this function before the C library's global clock, because the enclosing
// namespace is searched first; the same goes for the template time below.
const TimeScript& clock() {
    return *TimeScript::r;
}

const GlobalScript& campaign() {
    return *GlobalScript::r;
}

const TutorialScript& tutor() {
    return *TutorialScript::r;
}

// Reads from the building it is given and not from the singleton, so one description serves every
// entry of the catalogue. The references captured by the lambdas are good only while b lives, so a
// visitor must not keep them.
template <class V>
void buildingType(V& v, const Building& b) {
    v("type", [&] { return b.type; });
    v("bldName", [&] { return b.bldName; });
    v("constTime", [&] { return b.constTime; });
    v("constMoney", [&] { return b.constMoney; });
    v("constClay", [&] { return b.constClay; });
    v("constBrick", [&] { return b.constBrick; });
    v("constStone", [&] { return b.constStone; });
    v("constSculptures", [&] { return b.constSculptures; });
    v("width", [&] { return b.width; });
    v("depth", [&] { return b.depth; });
    v("height", [&] { return b.height; });
    v("roadVal", [&] { return b.roadVal; });
    v("coastal", [&] { return b.coastal; });
    v("ringRoad", [&] { return b.ringRoad; });
    v("outputType", [&] { return b.outputType; });
    v("outputAmount", [&] { return b.outputAmount; });
    v("outputStorageLimit", [&] { return b.outputStorageLimit; });
    v("manualProd", [&] { return b.manualProd; });
    // Inputs come as two pairs, A and B: an amount here goes with the type of the same letter
    // below.
    v("inputAmountA", [&] { return b.inputAmountA; });
    v("inputAmountB", [&] { return b.inputAmountB; });
    v("inputTypeA", [&] { return b.inputTypeA; });
    v("inputTypeB", [&] { return b.inputTypeB; });
    v("outputCooldown", [&] { return b.outputCooldown; });
    v("inputCooldown", [&] { return b.inputCooldown; });
    v("authorityIncr", [&] { return b.authorityIncr; });
    v("workerSupply", [&] { return b.workerSupply; });
    v("workerDemand", [&] { return b.workerDemand; });
    v("storageIncr", [&] { return b.storageIncr; });
    v("zoneType", [&] { return b.zoneType; });
    v("zoneSize", [&] { return b.zoneSize; });
    v("zoneReq", [&] { return b.zoneReq; });
}

template <class V>
void time(V& v) {
    v("totalDays", [] { return clock().totalDays; });
    v("totalMonths", [] { return clock().totalMonths; });
    v("totalYears", [] { return clock().totalYears; });
    v("currentMonth", [] { return clock().currentMonth; });
    v("currentDay", [] { return clock().currentDay; });
    v("play", [] { return clock().play; });
    v("oldPlay", [] { return clock().oldPlay; });
    v("forced", [] { return clock().forced; });
    v("timeSpeed", [] { return clock().timeSpeed; });
}

// Mixes plain members with two derived fields at the end, the road count and the id of the current
// building, which are computed when the field is read.
template <class V>
void construction(V& v) {
    v("nrOfBlds", [] { return city().nrOfBlds; });
    v("nrOfBldsCompl", [] { return city().nrOfBldsCompl; });
    v("selectedBld", [] { return city().selectedBld; });
    v("currentCat", [] { return city().currentCat; });
    v("constructing", [] { return city().constructing; });
    v("canConfirm", [] { return city().canConfirm; });
    v("palaceId", [] { return city().palaceId; });
    v("palaceLevel", [] { return city().palaceLevel; });
    v("hiredAdvisors", [] { return city().hiredAdvisors; });
    v("extraTaxAmount", [] { return city().extraTaxAmount; });
    v("lastExtraTax", [] { return city().lastExtraTax; });
    v("lastImpAction", [] { return city().lastImpAction; });
    v("gridSize", [] { return city().gridSize; });
    // Gives the number of road pieces, not the pieces themselves, and casts the container's
    // unsigned size to a plain int for the writer.
    v("roadPieces", [] { return static_cast<int>(city().roadContainer.size()); });
    v("currentLb", [] {
        const auto& lb = city().currentLb;
        // With no current building the field has no value instead of an empty id. Naming the
        // optional type on one branch gives the conditional a common type with nullopt, and the id
        // is copied, so the result does not depend on the building staying alive.
        return lb ? std::optional<std::string>(lb->id) : std::nullopt;
    });
}

template <class V>
void global(V& v) {
    v("epDone", [] { return campaign().epDone; });
    v("freeMode", [] { return campaign().freeMode; });
    v("selectedCamp", [] { return campaign().selectedCamp; });
    v("greatProjProg", [] { return campaign().greatProjProg; });
    v("canBuildGreatProject", [] { return campaign().canBuildGreatProject; });
    v("greatProjectComplete", [] { return campaign().greatProjectComplete; });
    // The only field here taken from the nested current campaign; the others are members of
    // GlobalScript itself.
    v("currentEpisodeIndex", [] { return campaign().currentCampaign.currentEpisodeIndex; });
    v("checkFps", [] { return campaign().checkFps; });
}

// Only the position in the tutorial; the texts, indicators and menu state are described with the
// tutorial's panels.
template <class V>
void tutorial(V& v) {
    v("tutorialActive", [] { return tutor().tutorialActive; });
    v("currentStep", [] { return tutor().currentStep; });
    v("indStep", [] { return tutor().indStep; });
}

}  // namespace

// V places the whole record under its path, while V::Inner is the visitor type that walks the
// fields, so the description has to be instantiated for the inner type.
template <class V>
void timePart(V& v) {
    v.record("/time", time<typename V::Inner>);
}

template <class V>
void cataloguePart(V& v) {
    // Returning by reference spares a copy of the whole catalogue each time the document is
    // written. The list is read at that moment, so changes the game has made to the types are
    // included.
    v.list(
        "/catalogue", []() -> const auto& { return city().bldTypes; },
        buildingType<typename V::Inner>, "the building types as they stand now");
}

template <class V>
void constructionPart(V& v) {
    v.record("/construction", construction<typename V::Inner>);
}

template <class V>
void globalPart(V& v) {
    v.record("/global", global<typename V::Inner>);
}

template <class V>
void tutorialPart(V& v) {
    v.record("/tutorial", tutorial<typename V::Inner>);
}

// The parts are called from another source file, which cannot see these bodies, so each needs an
// instantiation for both visitors. A new part needs the same pair.
template void timePart(StateWriter&);
template void timePart(StateLister&);
template void cataloguePart(StateWriter&);
template void cataloguePart(StateLister&);
template void constructionPart(StateWriter&);
template void constructionPart(StateLister&);
template void globalPart(StateWriter&);
template void globalPart(StateLister&);
template void tutorialPart(StateWriter&);
template void tutorialPart(StateLister&);

}  // namespace nc::headless
