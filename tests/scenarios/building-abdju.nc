# An empty Abdju: houses, a market, a well, farms and a quarry where they fit, refusals where
# they do not, and the roads and service zones read back from the tiles.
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
place "Hut" 44 28
expect /construction/nrOfBlds/0 1
place "Market" 48 28
place "Well" 52 29
place "Grain farm" 45 35
place "Clay pit" 50 35
place "Stone quarry" 3 27
place "Fishery" 73 30 1
dump /ui/infoBox/text
call ConstructionScript.rotateBld
call ConstructionScript.rotateBld
call ConstructionScript.rotateBld
ghost 73 30
call ConstructionScript.confirmBld
place "Civic center" 55 20
place "Warehouse" 60 30
expect /construction/nrOfBlds/14 1
place "Hut" 45 29
dump /ui/infoBox/text
call ConstructionScript.cancelBld
place "Grain farm" 40 29
dump /ui/infoBox/text
call ConstructionScript.cancelBld
place "Stone quarry" 20 5
dump /ui/panels/buildBlocker
expect /construction/constructing false
place "Hut" 98 98
dump /ui/infoBox/text
call ConstructionScript.cancelBld
expect /construction/constructing false
dump /construction
tick 91
dump /construction/nrOfBldsCompl
tile 44 28
tile 43 27
tile 49 29
tile 52 29
tile 57 22
dump /construction/palaceId
dump /save/items
dump /audio/played
dump /log
