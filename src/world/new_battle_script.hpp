#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "records/battle_view.hpp"
#include "records/conflict_data.hpp"

namespace nc {

// The unit groups of a battle.
enum class Unit { nothing = 0, attArch = 1, attAxe = 2, defDef = 3, defArch = 4, defAxe = 5 };

// The turn-based battle screen: the two armies as lists of hit points, fought out blow by blow
// on timed steps, the result handed back to the world when the player closes the screen. The
// clock stays paused from the battle's start until the screen is left.
class NewBattleScript {
  public:
    static NewBattleScript* r;

    static constexpr int defenseHP = 60;
    static constexpr const char* tutorialKey = "battleTutorialShown";
    static constexpr const char* tweenTag = "battle";
    // A blow's steps, counted from its start.
    static constexpr double soundDelay = 0.15;
    static constexpr double actionDelay = 0.35;
    static constexpr double postActionDelay = 0.85;
    // The wait before the next blow, longer when the attackers step up past a fallen group.
    static constexpr double nextBlowDelay = 0.4;
    static constexpr double advanceDelay = 0.8;
    static constexpr double damageFlight = 0.2;
    static constexpr double iconMove = 0.3;
    static constexpr float advanceStep = 110;
    static constexpr double bannerGrowth = 0.4;
    static constexpr double bannerStay = 5;
    static constexpr double losersLeave = 0.5;
    static constexpr Vec2 attackingArchersHome{-292, 13};
    static constexpr Vec2 attackingAxemenHome{-182, 13};

    BattleScreenView battleUI;
    std::string helpText =
        "<b>How a battle is fought</b>\nThe groups strike in turn: the attackers' archers and "
        "axemen, then the defenders' archers and axemen. Each blow falls on the unit in front of "
        "a group, and what it deals beyond that unit's last hit point is lost. The defences stand "
        "before the defenders and take the attackers' blows first; while they stand, the "
        "defending axemen cannot reach the attackers. A General among your advisors makes your "
        "soldiers strike harder. An attacking army may retreat, which counts as a defeat; a "
        "defended city may pay the raiders off before the fight begins.";

    int baseAxemenHP = 40;
    int baseArcherHP = 20;
    int modAxemenHP = 10;  // kept with the settings; no rule reads them
    int modArcherHP = 5;
    int battleStage = 0;  // 0 before the fight, 1 fighting, 2 finished
    bool playerIsAttacking = false;
    std::uint8_t battleType = 99;
    std::uint8_t enemyCity = 99;
    bool hasGeneral = false;
    std::vector<int> attArchers;
    std::vector<int> attAxemen;
    std::vector<int> defDefenses;
    std::vector<int> defArchers;
    std::vector<int> defAxemen;
    Color32 activeCol{255, 255, 255, 255};
    Color32 inactiveCol{255, 255, 255, 120};
    static constexpr Color32 playerCol{170, 190, 100, 255};
    static constexpr Color32 enemyCol{200, 140, 100, 255};
    Color32 attackerCol = playerCol;
    Color32 defenderCol = enemyCol;
    bool paused = false;
    bool retreated = false;
    Unit curActor = Unit::nothing;
    Unit curTarget = Unit::nothing;
    int damage = 0;
    int curHits = 0;
    int maxHits = 0;
    BattleGroupIconView* actIcon = nullptr;
    BattleGroupIconView* targIcon = nullptr;
    std::vector<int>* actUnit = nullptr;
    std::vector<int>* targUnit = nullptr;
    bool axeAttack = false;
    bool enemyBribed = false;

    void prepareBattle(const ConflictData& cd);
    void mainButtonFunc();
    void bribeButtonFunc();
    void openInfo();
    void closeInfo();
    int getBribeAmount() const;

    void startBattle();
    void battleLoop();
    void findCurActor();
    void findCurTarget();
    void preAction();
    void soundEffect();
    void action();
    void postAction();
    void endBattle(bool attackerWon);
    void deactivateAttIcons();
    void deactivateDefIcons();
    void leaveBattle();

    std::vector<int>& unitsOf(Unit group);
    BattleGroupIconView& iconOf(Unit group);
    // The player's groups: the attacking ones while the player attacks.
    bool isPlayers(Unit group) const;

  private:
    // Runs `step` after `seconds` unless a battle has been prepared anew meanwhile.
    void after(double seconds, std::function<void()> step);
    void placeAttackers();
    // Where a group's icon stands once its moves so far have ended.
    Vec2 standing(Unit group);
    void moveAttackers(float dx);
    void showGroup(Unit group, int hitPoints, Color32 fill);

    int battleNr_ = 0;
    bool stoppedAtPause_ = false;  // the loop waits for the help panel to close
    float attackersShift_ = 0;     // how far the attackers' icons stand right of home
};

}  // namespace nc
