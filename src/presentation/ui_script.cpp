#include "presentation/ui_script.hpp"

#include "presentation/sound_script.hpp"

namespace nc {

UIScript* UIScript::r = nullptr;

void UIScript::infoBox(const std::string& t, int xAdj, int yAdj) {
    SoundScript::r->playInfoBox();
    infoBoxView.text = t;
    infoBoxView.xAdj = xAdj;
    infoBoxView.yAdj = yAdj;
    ++infoBoxView.count;
}

void UIScript::monthlyEvents() {}

}  // namespace nc
