# The city of the save fixtures (see README.md): the Abdju campaign with some thirty buildings,
# finished and unfinished, a quarter of a year in. Made with tools/make-save-fixture.sh.
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeTreasury 900 true
call InventoryScript.changeStockpileCap 400 true
call InventoryScript.changeStockpile "clay" 200 true
call InventoryScript.changeStockpile "brick" 60 true
call InventoryScript.changeStockpile "stone" 40 true
place "Hut" 44 28
place "Market" 48 28
place "Well" 52 29
place "Grain farm" 45 35
place "Clay pit" 50 35
place "Stone quarry" 3 27
place "Civic center" 55 20
place "Warehouse" 60 30
place "Hut" 40 20
place "Hut" 43 20
place "Hut" 46 20
place "Hut" 49 20
place "Hut" 40 24
place "Hut" 43 24
place "Hut" 46 24
place "Hut" 49 24
place "Market" 35 20
place "Hut" 32 24
place "Hut" 35 24
place "Hut" 38 28
tick 31
place "Hut" 41 31
place "Grain farm" 55 35
place "Potter" 60 26
place "Palm" 30 30
place "Tree" 31 32
place "Square" 33 28
place "Well" 53 27
place "Well" 47 32
place "Brickyard" 62 34
place "Brickyard" 36 31
tick 45
place "Fishery" 73 30 1
place "Hut" 32 20
place "Abode" 29 24
place "Obelisk" 39 33
tick 35
expect /time/totalDays 111
expect /time/currentMonth 4
call GlobalScript.save 0
