# A year of an empty city: the calendar, the pause, the speed, the store and its panels.
start
call TutorialScript.leaveTutorial         # leave the tutorial for a bare city
call TimeScript.returnPausePlay           # and the pause its welcome holds
call GlobalScript.resetGame
call TimeScript.loadTime 0
tick 15
dump /time
call TimeScript.pausePlay
tick 100
dump /ui/panels/pausePanel
call TimeScript.pausePlay
call TimeScript.changeSpeed
advance 6.76
dump /time
call InventoryScript.changeTreasury 80 true
call InventoryScript.changeStockpile "food" 30 true
call InventoryScript.changeStockpile "clay" 55 true
call InventoryScript.openCloseThrowPanel
call InventoryScript.throwResource "clay"
dump /ui/panels
tick 361
dump /save/items
dump /audio/played
dump /log
