#include "presentation/sound_script.hpp"

#include "scene/scene.hpp"

namespace nc {

SoundScript* SoundScript::r = nullptr;

void SoundScript::start() {}

void SoundScript::playButtonPress() {
    played.push_back("playButtonPress");
    Scene::r->audio().effects().playOneShot("button press");
}

void SoundScript::playClosePanel() {
    played.push_back("playClosePanel");
    Scene::r->audio().effects().playOneShot("close panel");
}

void SoundScript::playInfoBox() {
    played.push_back("playInfoBox");
    Scene::r->audio().effects().playOneShot("info box");
}

}  // namespace nc
