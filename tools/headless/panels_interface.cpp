/*
 * Describes the interface's panels for the state document and for --help. interfacePanels hands
 * each describing template to the visitor, which runs it on an inner visitor of its own type.
 * RecordWriter calls the lambdas at once to read the game's singletons, while FieldLister takes
 * only the names. Singletons are therefore reached inside the lambdas alone, which lets the
 * listing run without a game.
 */
#include "city/construction_script.hpp"
#include "panel_groups.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "record_visitors.hpp"
#include "scene/scene.hpp"

namespace nc::headless {

namespace {

const UIScript& ui() {
    return *UIScript::r;
}

const ConstructionScript& city() {
    return *ConstructionScript::r;
}

// A value outside the named cases drops out of the switch and gives an empty string, so the field
// is still written.
const char* modelName(ZoneModel model) {
    switch (model) {
        case ZoneModel::marketZone:
            return "marketZone";
        case ZoneModel::wellZone:
            return "wellZone";
        case ZoneModel::fancyZone:
            return "fancyZone";
        case ZoneModel::resourceZone:
            return "resourceZone";
        case ZoneModel::marketWellZone:
            return "marketWellZone";
        case ZoneModel::marketFancyZone:
            return "marketFancyZone";
        case ZoneModel::wellFancyZone:
            return "wellFancyZone";
        case ZoneModel::marketWellFancyZone:
            return "marketWellFancyZone";
    }
    return "";
}

template <class V>
void infoPanel(V& v) {
    v("open", [] { return ui().infoPanelOpen; });
    v("x", [] { return ui().infoPanelX; });
}

template <class V>
void mainUi(V& v) {
    v("shown", [] { return ui().mainUi.shown; });
}

template <class V>
void screenshotUi(V& v) {
    v("shown", [] { return ui().screenshotUi.shown; });
}

template <class V>
void soundSettings(V& v) {
    v("musicSettingText", [] { return SoundScript::r->musicSettingText; });
    v("uiSettingText", [] { return SoundScript::r->uiSettingText; });
    // The volumes come from the scene's audio channels, the texts above from SoundScript, so the
    // record can show whether the two agree.
    v("musicVolume", [] { return Scene::r->audio().music().volume(); });
    v("uiVolume", [] { return Scene::r->audio().effects().volume(); });
}

template <class V>
void accessText(V& v) {
    v("text", [] { return city().accessText.text; });
}

// The lambdas hold piece by reference, which works because a visitor is done with them before the
// description returns.
template <class V>
void zonePiece(V& v, const ZoneTile& piece) {
    v("x", [&] { return piece.x; });
    v("z", [&] { return piece.z; });
    v("length", [&] { return piece.length; });
    v("model", [&] { return modelName(piece.model); });
}

template <class V>
void zoneOverlay(V& v) {
    v("shown", [] { return city().zoneContainer.shown; });
    // Both lists use zonePiece, so --help gives their fields once, after the second name: "pieces
    // ghostPieces (x z length model)".
    v.list(
        "pieces", [] { return city().zoneContainer.tiles; }, zonePiece<V>);
    v.list(
        "ghostPieces", [] { return city().zoneContainerB.tiles; }, zonePiece<V>);
    v("zoneFlash", [] { return city().zoneFlash; });
    v("zoneFlashOn", [] { return city().zoneFlashOn; });
    v("tint", [] { return city().tintedBldMaterial; });
    v("tintedBlds", [] { return city().zoneTintedBlds; });
}

}  // namespace

template <class V>
void interfacePanels(V& v) {
    v.panel("infoPanel", infoPanel<V>, "the side info panel and its anchored x");
    v.panel("mainUi", mainUi<V>, "the main interface layer");
    v.panel("screenshotUi", screenshotUi<V>, "the screenshot mode's layer");
    v.panel("soundSettings", soundSettings<V>);
    v.panel("accessText", accessText<V>, "a ghost house's access to market, well and fancy zones");
    v.panel("zoneOverlay", zoneOverlay<V>);
}

// The template's body is visible only in this source file, so a visitor type needs its
// instantiation here before other sources can link to it.
template void interfacePanels(RecordWriter&);
template void interfacePanels(FieldLister&);

}  // namespace nc::headless
