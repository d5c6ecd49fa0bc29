# Abdju with three workplaces and three huts, one of them out of reach of market and well: the
# workers are assigned at completion, food arriving in the empty store goes to the huts in the
# market's reach, taxes and goods wait in their buildings, and the hut that lacks everything is
# abandoned once the episode is a year old, which takes the stone quarry's worker away.
start
call TutorialScript.leaveTutorial         # leave the tutorial for a bare city
call TimeScript.returnPausePlay           # and the pause its welcome holds
call GlobalScript.resetGame
call ConstructionScript.enterCity "Abdju"
call InventoryScript.changeTreasury 600 true
call InventoryScript.changeStockpileCap 400 true
call InventoryScript.changeStockpile "clay" 120 true
call InventoryScript.changeStockpile "brick" 60 true
call InventoryScript.changeStockpile "stone" 30 true
call TimeScript.loadTime 0
place "Grain farm" 45 35
place "Clay pit" 50 35
place "Stone quarry" 3 27
place "Hut" 44 28
place "Hut" 44 25
place "Hut" 30 28
place "Market" 48 28
place "Well" 52 29
place "Well" 46 26
expect /ui/infoBox/count 0
call ConstructionScript.finishAllConst
tick 31
expect /time/totalMonths 1
expect /save/items/workerSupply 3
expect /save/items/workerDemand 3
call ConstructionScript.openTakeWorkerPanel
dump /ui/panels/takeWorkerPanel/entries
call InventoryScript.changeStockpile "food" 5 true
expect /save/items/foodStockpile 3
dump /ui/bldPops
tick 330
expect /time/totalMonths 12
dump /save/items
dump /ui/bldPops
tick 30
expect /save/items/workerSupply 2
dump /save/items/authority
dump /ui/bldPops
dump /ui/panels/takeWorkerPanel/entries
# The quarry moves ahead of the grain farm and takes its worker; the saved order puts it back.
call ConstructionScript.rePrioritize "3 27" "45 35"
call ConstructionScript.assignWorkers
expect /ui/panels/takeWorkerPanel/entries/6/shown false
expect /ui/panels/takeWorkerPanel/entries/9/shown true
call ConstructionScript.insertWorkerPrio "45 35,50 35,3 27,44 28,44 25,30 28,48 28,52 29,46 26"
call ConstructionScript.assignWorkers
expect /ui/panels/takeWorkerPanel/entries/6/shown true
expect /ui/panels/takeWorkerPanel/entries/9/shown false
