# Abdju of twenty buildings two years on, its second episode begun at month 12: the history
# page open on the goods, the values of month 16 shown.
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeTreasury 3000 true
call InventoryScript.changeStockpileCap 400 true
call InventoryScript.changeStockpile "clay" 150 true
call InventoryScript.changeStockpile "brick" 100 true
call InventoryScript.changeStockpile "stone" 60 true
call InventoryScript.changeStockpile "food" 60 true
place "Hut" 44 28
place "Hut" 44 25
place "Hut" 46 28
place "Hut" 42 28
place "Hut" 42 25
place "Hut" 40 28
place "Market" 48 28
place "Well" 52 29
place "Well" 46 26
place "Grain farm" 45 35
place "Clay pit" 50 35
place "Clay pit" 54 35
place "Stone quarry" 3 27
place "Fishery" 73 30 1
place "Civic center" 55 20
place "Warehouse" 60 30
place "Palm" 48 25
place "Palm" 50 25
place "Brickyard" 46 33
place "Flax farm" 36 35
call ConstructionScript.finishAllConst
call ConstructionScript.closeBldCatPanel false
tick 361
call GlobalScript.nextEpisode
call GlobalScript.closeEpisodePanel
call InventoryScript.changeTreasury -1500 true
call InventoryScript.changeStockpile "food" 40 true
tick 360
call GlobalScript.openHistory
call GlobalScript.showHistoryChart 3
call GlobalScript.pickHistoryRow 15
