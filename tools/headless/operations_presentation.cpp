#include "operations.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"

namespace nc::headless {

void registerPresentationOperations(OperationRegistry& reg) {
    reg.add("UIScript.infoBox", "t:string xAdj:int yAdj:int", act([](const Args& a) {
                UIScript::r->infoBox(a.text(0), a.integer(1), a.integer(2));
            }));
    reg.add("SoundScript.playButtonPress", "",
            act([](const Args&) { SoundScript::r->playButtonPress(); }));
    reg.add("SoundScript.playClosePanel", "",
            act([](const Args&) { SoundScript::r->playClosePanel(); }));
    reg.add("SoundScript.playInfoBox", "", act([](const Args&) { SoundScript::r->playInfoBox(); }));
}

}  // namespace nc::headless
