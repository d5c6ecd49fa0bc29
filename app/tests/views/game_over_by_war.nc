# The game-over page reached by a lost war: Abu's last axeman gone, Abdju's army comes to oust
# the player, the battle is lost at its first step and left.
call GlobalScript.selectCamp "Abu campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeAxemen -1
call TimeScript.forcePause
call NewBattleScript.prepareBattle 6 2 3 2 0
call NewBattleScript.closeInfo
call NewBattleScript.mainButtonFunc
advance 1
call NewBattleScript.mainButtonFunc
expect /ui/panels/gameOverPanel/shown true
expect /time/play false
