#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "state_document.hpp"

namespace nc::headless {

void addFeedback(JsonObject& ui) {
    auto& alloc = ui.allocator();
    const auto& feedback = *UIScript::r;
    const auto& box = feedback.infoBoxView;
    JsonObject infoBox(alloc);
    infoBox.add("text", box.text)
        .add("xAdj", box.xAdj)
        .add("yAdj", box.yAdj)
        .add("count", box.count)
        .add("shown", box.shown)
        .add("position", box.position)
        .add("textColor", box.textColor)
        .add("background", box.background)
        .add("showings", box.showings);

    rapidjson::Value messages(rapidjson::kArrayType);
    for (const auto& card : feedback.messages) {
        JsonObject m(alloc);
        m.add("id", card.id)
            .add("title", card.title)
            .add("message", card.message)
            .add("indicatorType", card.indicatorType)
            .add("effect", card.effect)
            .add("shown", card.shown)
            .add("text", card.text)
            .add("effectText", card.effectText);
        messages.PushBack(m.take(), alloc);
    }
    rapidjson::Value pops(rapidjson::kArrayType);
    for (const auto& pop : feedback.activeBldPops) {
        JsonObject p(alloc);
        p.add("id", pop.id)
            .add("collectShown", pop.collectShown)
            .add("amount", pop.amount)
            .add("alertShown", pop.alertShown)
            .add("collectIcon", pop.collectIcon)
            .add("onScreen", pop.onScreen);
        pops.PushBack(p.take(), alloc);
    }
    std::vector<std::string> floating;
    for (const auto& change : feedback.floatingChanges) {
        floating.push_back(change.text);
    }
    ui.add("infoBox", infoBox)
        .add("announcement", feedback.announcementView.text)
        .add("messages", std::move(messages))
        .add("bldPops", std::move(pops))
        .add("floating", floating);
}

void addAudio(JsonObject& audio) {
    audio.add("played", SoundScript::r->played);
}

}  // namespace nc::headless
