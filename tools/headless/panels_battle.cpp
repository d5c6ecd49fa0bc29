/*
 * Describes the battle screen as named fields for a visitor V, which receives each name with a
 * function that fetches the value. battleScreen reads the NewBattleScript singleton and hands its
 * nested parts, such as buttons and unit groups, to small describers through v.record. Because
 * values sit behind functions, a visitor that wants just the names can leave them uncalled and
 * needs no battle.
 */
#include "panel_groups.hpp"
#include "record_visitors.hpp"
#include "world/new_battle_script.hpp"

namespace nc::headless {

namespace {

NewBattleScript& battle() {
    return *NewBattleScript::r;
}

// There is no default case, so a compiler can warn when Unit gains a value that is not listed.
// Until it is added here, such a value would read as "nothing".
const char* unitName(Unit group) {
    switch (group) {
        case Unit::attArch:
            return "attArch";
        case Unit::attAxe:
            return "attAxe";
        case Unit::defDef:
            return "defDef";
        case Unit::defArch:
            return "defArch";
        case Unit::defAxe:
            return "defAxe";
        case Unit::nothing:
            break;
    }
    return "nothing";
}

template <class V>
void button(V& v, const BattleButtonView& b) {
    // The lambdas hold a reference to b, so a visitor has to call them before this function's
    // argument is gone and must not store them.
    v("shown", [&] { return b.shown; });
    v("label", [&] { return b.label; });
}

template <class V>
void bar(V& v, const BattleBarView& b) {
    v("value", [&] { return b.value; });
    v("maxValue", [&] { return b.maxValue; });
    v("fallenShown", [&] { return b.fallenShown; });
}

// A group's units' hit points, front first, with the icon that shows them.
struct GroupRecord {
    std::vector<int> hitPoints;
    BattleGroupIconView icon;
    bool active = false;
};

// Joins the hit points and the icon of the same unit into one copy. Whether the group is active is
// read from the icon's tint, by comparing it with activeCol, and not from curActor.
GroupRecord groupOf(Unit unit) {
    const auto& icon = battle().iconOf(unit);
    return {battle().unitsOf(unit), icon, icon.tint == battle().activeCol};
}

template <class V>
void group(V& v, const GroupRecord& g) {
    v("hitPoints", [&] { return g.hitPoints; });
    v("shown", [&] { return g.icon.shown; });
    v("active", [&] { return g.active; });
    v("position", [&] { return g.icon.position; });
    // This is the text on the icon, not the size of hitPoints, so the two can be compared.
    v("count", [&] { return g.icon.countText; });
    v.list(
        "bars", [&] { return g.icon.bars; }, bar<V>, "front unit first");
}

template <class V>
void damageDisplay(V& v, const DamageDisplayView& d) {
    v("shown", [&] { return d.shown; });
    v("text", [&] { return d.text; });
    v("scale", [&] { return d.scale; });
    v("height", [&] { return d.height; });
    v("holderPosition", [&] { return d.holderPosition; });
}

template <class V>
void battleScreen(V& v) {
    // The fields below are fetched without regard to this flag, so a reader should look at it
    // before relying on them.
    v("shown", [] { return battle().battleUI.shown; });
    v("stage", [] { return battle().battleStage; });
    v("headline", [] { return battle().battleUI.headline; });
    v("sidesLine", [] { return battle().battleUI.sidesLine; });
    v.record(
        "bribeButton", [] { return battle().battleUI.bribeButton; }, button<V>);
    v.record(
        "mainButton", [] { return battle().battleUI.mainButton; }, button<V>);
    v("paused", [] { return battle().paused; });
    v("retreated", [] { return battle().retreated; });
    v("hasGeneral", [] { return battle().hasGeneral; });
    v("curActor", [] { return unitName(battle().curActor); });
    v("curTarget", [] { return unitName(battle().curTarget); });
    v("damage", [] { return battle().damage; });
    v.record(
        "attackingArchers", [] { return groupOf(Unit::attArch); }, group<V>);
    v.record(
        "attackingAxemen", [] { return groupOf(Unit::attAxe); }, group<V>);
    v.record(
        "defendingDefenses", [] { return groupOf(Unit::defDef); }, group<V>);
    v.record(
        "defendingArchers", [] { return groupOf(Unit::defArch); }, group<V>);
    v.record(
        "defendingAxemen", [] { return groupOf(Unit::defAxe); }, group<V>);
    v.record(
        "damageDisplay", [] { return battle().battleUI.damageDisplay; }, damageDisplay<V>);
    v("resultText", [] { return battle().battleUI.resultPanel.text; });
    v("resultScale", [] { return battle().battleUI.resultPanel.scale; });
    v("infoPanelShown", [] { return battle().battleUI.infoPanel.shown; });
}

}  // namespace

template <class V>
void battlePanels(V& v) {
    v.panel("battle", battleScreen<V>,
            "the battle screen: each group's hit points and icon, the flying damage, the result");
}

// The template's body is in this source file and the header just declares it, so the visitors it
// is used with must be instantiated here. A new visitor needs its own line, or describePanels will
// not link.
template void battlePanels(RecordWriter&);
template void battlePanels(FieldLister&);

}  // namespace nc::headless
