# The battle screen at its end: Lahun's raiders beaten at the city's defences, the banner grown
# to full size (12 frames or more; it shrinks away after 4 s) and the main button reading "Close".
call InventoryScript.changeAxemen 3
call InventoryScript.changeArchers 2
call TimeScript.forcePause
call NewBattleScript.prepareBattle 4 1 2 1 2
call NewBattleScript.closeInfo
call NewBattleScript.mainButtonFunc
advance 43
