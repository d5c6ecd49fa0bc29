# Abdju with a staffed trade station: its details panel and the partner list, Zawty the one city
# that trades.
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeTreasury 300 true
call InventoryScript.changeStockpileCap 200 true
call InventoryScript.changeStockpile "clay" 60 true
call InventoryScript.changeStockpile "brick" 40 true
place "Hut" 44 28
place "Hut" 46 28
place "Trade station" 48 28
call ConstructionScript.finishAllConst
tick 30
call ConstructionScript.monthlyUpdates
advance 2
call CameraScript.setStartCam "Abdju"
tap "48 28"
call ConstructionScript.openTradeRoutesPanel
