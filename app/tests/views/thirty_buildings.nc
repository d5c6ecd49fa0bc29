# A small thriving town in Zawty: thirty-one buildings, every household housed near a well and
# a market and employed, a few months on. Run with --frames 100 so that the buildings have risen.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call InventoryScript.changeTreasury 3000 true
call InventoryScript.changeStockpileCap 300 true
call InventoryScript.changeStockpile "clay" 150 true
call InventoryScript.changeStockpile "brick" 150 true
call InventoryScript.changeStockpile "stone" 60 true
call InventoryScript.changeStockpile "food" 80 true
call InventoryScript.changeStockpile "sculpture" 20 true
place "Palm" 39 16
call ConstructionScript.cancelBld
place "Grain farm" 38 12
call ConstructionScript.cancelBld
place "Flax farm" 41 12
call ConstructionScript.cancelBld
place "Clay pit" 44 12
call ConstructionScript.cancelBld
place "Brickyard" 24 14
call ConstructionScript.cancelBld
place "Potter" 27 14
call ConstructionScript.cancelBld
place "Sculptor" 30 14
call ConstructionScript.cancelBld
place "Workshop" 40 17
call ConstructionScript.cancelBld
place "Well" 35 18
call ConstructionScript.cancelBld
place "Well" 35 22
call ConstructionScript.cancelBld
place "Well" 35 26
call ConstructionScript.cancelBld
place "Hut" 32 18
call ConstructionScript.cancelBld
place "Hut" 37 18
call ConstructionScript.cancelBld
place "Hut" 32 21
call ConstructionScript.cancelBld
place "Hut" 37 21
call ConstructionScript.cancelBld
place "Hut" 32 24
call ConstructionScript.cancelBld
place "Hut" 37 24
call ConstructionScript.cancelBld
place "Hut" 32 27
call ConstructionScript.cancelBld
place "Hut" 37 27
call ConstructionScript.cancelBld
place "Market" 28 21
call ConstructionScript.cancelBld
place "Market" 40 24
call ConstructionScript.cancelBld
place "Tree" 43 24
call ConstructionScript.cancelBld
place "Temple" 22 26
call ConstructionScript.cancelBld
place "Square" 28 25
call ConstructionScript.cancelBld
place "Obelisk" 30 27
call ConstructionScript.cancelBld
place "Warehouse" 40 28
call ConstructionScript.cancelBld
place "Grain farm" 41 20
call ConstructionScript.cancelBld
place "Palm" 29 29
call ConstructionScript.cancelBld
place "Palm" 35 30
call ConstructionScript.cancelBld
place "Tree" 44 30
call ConstructionScript.cancelBld
place "Monument" 31 30
call ConstructionScript.cancelBld
call ConstructionScript.finishAllConst
tick 30
tick 30
tick 30
call ConstructionScript.closeBldCatPanel false
call CameraScript.setStartCam "Zawty"
dump /construction/nrOfBldsCompl
