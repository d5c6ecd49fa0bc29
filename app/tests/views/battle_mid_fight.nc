# The battle screen mid-fight: the player's five axemen and three archers attack Lahun's two
# defences, four axemen and three archers; the first defence has fallen. 8 frames show a blow's
# number on its flight.
call InventoryScript.changeAxemen 4
call InventoryScript.changeArchers 3
call TimeScript.forcePause
call NewBattleScript.prepareBattle 0 1 4 3 2
call NewBattleScript.closeInfo
call NewBattleScript.mainButtonFunc
advance 20
