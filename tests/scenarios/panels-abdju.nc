# The building menu, a building's details panel and the deposit panel in Abdju: the menu's texts
# and blocker, a hut and a brickyard opened by taps, the store's redraw and the deposits.
start
call TutorialScript.leaveTutorial         # leave the tutorial for a bare city
call TimeScript.returnPausePlay           # and the pause its welcome holds
call GlobalScript.resetGame
call ConstructionScript.enterCity "Abdju"
call InventoryScript.changeTreasury 300 true
call InventoryScript.changeStockpileCap 400 true
call InventoryScript.changeStockpile "clay" 60 true
call InventoryScript.changeStockpile "brick" 20 true
call TimeScript.loadTime 0
call ConstructionScript.openBldCatPanel
call ConstructionScript.openCat 1
call ConstructionScript.bldIconPop 14
call ConstructionScript.selectBld 14
expect /ui/panels/buildBlocker/shown false
dump /ui/panels/bldInfo
place "Stone quarry" 3 27
call ConstructionScript.selectBld 14
expect /ui/panels/buildBlocker/text "No quarry locations left!"
call ConstructionScript.openCat 2
dump /ui/panels/bldCatPanel/title
place "Hut" 44 28
place "Brickyard" 46 33
call ConstructionScript.finishAllConst
tick 31
tap "44 28"
dump /ui/panels/bldPanel
dump /ui/panels/selectionFrame
tap "46 33"
call ConstructionScript.addProdMaterials
dump /ui/panels/bldPanel/text
call InventoryScript.changeStockpile "clay" -60 true
dump /ui/panels/bldPanel/queuePrice
call ResourceLocalScript.tap "stone"
dump /ui/panels/resourcePanel
expect /ui/panels/bldPanel/shown false
call ResourceLocalScript.tap "greatProj"
dump /ui/panels/resourcePanel/text
