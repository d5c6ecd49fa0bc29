#include "campaign/global_script.hpp"
#include "state_document.hpp"

namespace nc::headless {

rapidjson::Value goalsPanel(rapidjson::Document::AllocatorType& alloc) {
    const auto& global = *GlobalScript::r;
    JsonObject panel(alloc);
    panel.add("header", global.episodeGoals.header)
        .add("list", global.episodeGoals.list)
        .add("status", global.episodeGoals.status)
        .add("epComplIndicatorShown", global.epComplIndicator.shown);
    return panel.take();
}

rapidjson::Value challengesPanel(rapidjson::Document::AllocatorType& alloc) {
    const auto& panel = GlobalScript::r->challangesPanel;
    rapidjson::Value icons(rapidjson::kArrayType);
    for (const auto& icon : panel.icons) {
        JsonObject i(alloc);
        i.add("icon", icon.icon)
            .add("inner", icon.inner)
            .add("highlightShown", icon.highlightShown);
        icons.PushBack(i.take(), alloc);
    }
    JsonObject record(alloc);
    record.add("shown", panel.shown)
        .add("icons", std::move(icons))
        .add("description", panel.description);
    return record.take();
}

rapidjson::Value greatProjectPanel(rapidjson::Document::AllocatorType& alloc) {
    rapidjson::Value blocks(rapidjson::kArrayType);
    for (const auto& block : GlobalScript::r->greatProjectContainer.blocks) {
        JsonObject b(alloc);
        b.add("shown", block.shown)
            .add("position", block.position)
            .add("restPosition", block.restPosition)
            .add("size", block.size);
        blocks.PushBack(b.take(), alloc);
    }
    JsonObject record(alloc);
    record.add("blocks", std::move(blocks));
    return record.take();
}

}  // namespace nc::headless
