# A battle fought blow by blow with nothing but the clock of the screen: an enemy raid met by
# the city's axemen behind one defence, played to its banner and left.
start                                     # the tutorial city, Lahun its neighbour
call InventoryScript.changeAxemen 2              # three axemen and an archer at home
call InventoryScript.changeArchers 1
call WorldScript.getMilStr 1
call TimeScript.forcePause
call NewBattleScript.prepareBattle 4 1 2 1 1
expect /ui/panels/battle/infoPanelShown true
expect /settings/battleTutorialShown "battle tutorial shown"
call NewBattleScript.closeInfo
dump /ui/panels/battle
call NewBattleScript.getBribeAmount
call NewBattleScript.mainButtonFunc
expect /ui/panels/battle/stage 1
expect /ui/panels/battle/mainButton/shown false
expect /ui/panels/battle/curActor "attArch"
advance 0.4
dump /ui/panels/battle/defendingDefenses
advance 0.5
call NewBattleScript.openInfo
advance 5
expect /ui/panels/battle/paused true
dump /ui/panels/battle/damageDisplay
call NewBattleScript.closeInfo
advance 120
expect /ui/panels/battle/stage 2
expect /ui/panels/battle/mainButton/label "Close"
dump /ui/panels/battle
dump /audio/played
call NewBattleScript.mainButtonFunc
expect /ui/panels/battle/shown false
expect /time/forced false
expect /save/items/axemen 2                # one axeman fell
expect /save/items/archers 1
call WorldScript.getMilStr 1
