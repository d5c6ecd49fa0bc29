# A whole war from Abu: the army of 6 axemen and 3 archers raids Allaqi (1 defence, 1 axeman,
# 1 archer). The dispatch panel, the march, the battle fought blow by blow on the screen's own
# clock, the raid's cost in opinion, and two months later the army home with Allaqi's copper.
# The calendar is set rather than ticked to each month, and the world's month step is called
# as the clock would call it there.
start
call GlobalScript.selectCamp "Abu campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeAxemen 5
call InventoryScript.changeArchers 3
call InventoryScript.changeAuthority 5 true
call WorldScript.openWorld
call WorldScript.openCityPanel 5
call WorldScript.displayDispatchPanel 1     # the interaction panel's attack button
expect /ui/panels/dispatchPanel/tempType 1
call WorldScript.displayDispatchPanel 0     # the panel's raid choice
dump /ui/panels/dispatchPanel
expect /time/forced true
call WorldScript.dispatch
expect /ui/announcement "Army is marching!"
expect /time/forced false
expect /save/items/authority 16
dump /save/conflictData
# The battle month: the world's month step starts the battle.
call TimeScript.loadTime 121
call WorldScript.moveToBattle
expect /time/forced true
dump /save/conflictData
dump /ui/panels/battle/headline
dump /ui/panels/battle/sidesLine
call NewBattleScript.closeInfo              # the battle help shows the first time
call NewBattleScript.mainButtonFunc         # "Fight!"
expect /ui/panels/battle/mainButton/label "Retreat!"
advance 1.25                                # the first blow: an archer on the defence
dump /ui/panels/battle/defendingDefenses/hitPoints
advance 3.75                                # three more
dump /ui/panels/battle/defendingDefenses/hitPoints
advance 200
expect /ui/panels/battle/stage 2
dump /ui/panels/battle/resultText
call NewBattleScript.mainButtonFunc         # "Close"
expect /ui/panels/battle/shown false
expect /time/forced false
dump /save/conflictData
dump /ui/panels/cityPanel/statistics          # raided: Allaqi lost 5 opinion, 4 to -1
# Two months on the army is home, with its loot.
call TimeScript.loadTime 181
call WorldScript.armyReturns
dump /ui/messages/0
dump /ui/messages/1
expect /save/conflictData/armyHome true
expect /save/conflictData/enemyCity 99
expect /save/conflictData/battleType 99
dump /save/items
