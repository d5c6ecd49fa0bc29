#include "presentation/sound_script.hpp"
#include "presentation/ui_script.hpp"
#include "state_document.hpp"

namespace nc::headless {

rapidjson::Value infoBoxRecord(JsonAllocator& alloc) {
    const auto& box = UIScript::r->infoBoxView;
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
    return infoBox.take();
}

rapidjson::Value announcementText(JsonAllocator& alloc) {
    return jsonValue(UIScript::r->announcementView.text, alloc);
}

rapidjson::Value messageCards(JsonAllocator& alloc) {
    rapidjson::Value messages(rapidjson::kArrayType);
    for (const auto& card : UIScript::r->messages) {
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
    return messages;
}

rapidjson::Value bldPopRecords(JsonAllocator& alloc) {
    rapidjson::Value pops(rapidjson::kArrayType);
    for (const auto& pop : UIScript::r->activeBldPops) {
        JsonObject p(alloc);
        p.add("id", pop.id)
            .add("collectShown", pop.collectShown)
            .add("amount", pop.amount)
            .add("alertShown", pop.alertShown)
            .add("collectIcon", pop.collectIcon)
            .add("onScreen", pop.onScreen);
        pops.PushBack(p.take(), alloc);
    }
    return pops;
}

rapidjson::Value floatingTexts(JsonAllocator& alloc) {
    rapidjson::Value texts(rapidjson::kArrayType);
    for (const auto& change : UIScript::r->floatingChanges) {
        texts.PushBack(jsonValue(change.text, alloc), alloc);
    }
    return texts;
}

rapidjson::Value playedSounds(JsonAllocator& alloc) {
    return jsonValue(SoundScript::r->played, alloc);
}

}  // namespace nc::headless
