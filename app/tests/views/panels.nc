# The thirty buildings with every panel up: pop-ups, the pause panel, the throw panel, a floating change, a threat message and the help box.
call InventoryScript.changeTreasury 20000 true
call InventoryScript.changeStockpileCap 2000 true
call InventoryScript.changeStockpile "clay" 300 true
call InventoryScript.changeStockpile "brick" 300 true
call InventoryScript.changeStockpile "stone" 300 true
call InventoryScript.changeStockpile "sculpture" 40 true
place "Hut" 24 12
call ConstructionScript.cancelBld
place "Hut" 27 12
call ConstructionScript.cancelBld
place "Grain farm" 30 12
call ConstructionScript.cancelBld
place "Market" 33 12
call ConstructionScript.cancelBld
place "Well" 36 12
call ConstructionScript.cancelBld
place "Hut" 39 12
call ConstructionScript.cancelBld
place "Palm" 42 12
call ConstructionScript.cancelBld
place "Clay pit" 45 12
call ConstructionScript.cancelBld
place "Warehouse" 24 16
call ConstructionScript.cancelBld
place "Temple" 27 16
call ConstructionScript.cancelBld
place "Hut" 30 16
call ConstructionScript.cancelBld
place "Obelisk" 33 16
call ConstructionScript.cancelBld
place "Potter" 36 16
call ConstructionScript.cancelBld
place "Brickyard" 39 16
call ConstructionScript.cancelBld
place "Tree" 42 16
call ConstructionScript.cancelBld
place "Hut" 45 16
call ConstructionScript.cancelBld
place "Abode" 24 20
call ConstructionScript.cancelBld
place "Flax farm" 27 20
call ConstructionScript.cancelBld
place "Well" 30 20
call ConstructionScript.cancelBld
place "Hut" 33 20
call ConstructionScript.cancelBld
place "Palm" 36 20
call ConstructionScript.cancelBld
place "Monument" 39 20
call ConstructionScript.cancelBld
place "Square" 42 20
call ConstructionScript.cancelBld
place "Residence" 45 20
call ConstructionScript.cancelBld
place "Hut" 24 24
call ConstructionScript.cancelBld
place "Sculptor" 27 24
call ConstructionScript.cancelBld
place "Workshop" 30 24
call ConstructionScript.cancelBld
place "Hut" 33 24
call ConstructionScript.cancelBld
place "Tree" 36 24
call ConstructionScript.cancelBld
place "Palm" 39 24
call ConstructionScript.cancelBld
place "Mansion" 42 24
call ConstructionScript.cancelBld
place "Small pyramid" 45 24
call ConstructionScript.cancelBld
place "Hut" 24 28
call ConstructionScript.cancelBld
place "Barracks" 27 28
call ConstructionScript.cancelBld
place "Park" 30 28
call ConstructionScript.cancelBld
place "Hut" 33 28
call ConstructionScript.cancelBld
place "Hut" 36 28
call ConstructionScript.cancelBld
place "Grain farm" 39 28
call ConstructionScript.cancelBld
place "Market" 42 28
call ConstructionScript.cancelBld
place "Well" 45 28
call ConstructionScript.cancelBld
place "Hut" 24 32
call ConstructionScript.cancelBld
place "Palm" 27 32
call ConstructionScript.cancelBld
place "Clay pit" 30 32
call ConstructionScript.cancelBld
place "Warehouse" 33 32
call ConstructionScript.cancelBld
place "Temple" 36 32
call ConstructionScript.cancelBld
place "Hut" 39 32
call ConstructionScript.cancelBld
place "Obelisk" 42 32
call ConstructionScript.cancelBld
place "Potter" 45 32
call ConstructionScript.cancelBld
place "Brickyard" 24 36
call ConstructionScript.cancelBld
place "Tree" 27 36
call ConstructionScript.cancelBld
place "Hut" 30 36
call ConstructionScript.cancelBld
place "Abode" 33 36
call ConstructionScript.cancelBld
place "Flax farm" 36 36
call ConstructionScript.cancelBld
place "Well" 39 36
call ConstructionScript.cancelBld
place "Hut" 42 36
call ConstructionScript.cancelBld
place "Palm" 45 36
call ConstructionScript.cancelBld
place "Monument" 24 40
call ConstructionScript.cancelBld
place "Square" 27 40
call ConstructionScript.cancelBld
place "Residence" 30 40
call ConstructionScript.cancelBld
place "Hut" 33 40
call ConstructionScript.cancelBld
place "Sculptor" 36 40
call ConstructionScript.cancelBld
place "Workshop" 39 40
call ConstructionScript.cancelBld
place "Hut" 42 40
call ConstructionScript.cancelBld
place "Tree" 45 40
call ConstructionScript.cancelBld
place "Palm" 24 44
call ConstructionScript.cancelBld
place "Mansion" 27 44
call ConstructionScript.cancelBld
place "Small pyramid" 30 44
call ConstructionScript.cancelBld
place "Hut" 33 44
call ConstructionScript.cancelBld
place "Barracks" 36 44
call ConstructionScript.cancelBld
place "Park" 39 44
call ConstructionScript.cancelBld
place "Hut" 42 44
call ConstructionScript.cancelBld
place "Hut" 45 44
call ConstructionScript.cancelBld
tick 30
call ConstructionScript.monthlyUpdates
tick 30
call ConstructionScript.monthlyUpdates
tick 30
call ConstructionScript.monthlyUpdates
tick 30
call ConstructionScript.monthlyUpdates
tick 30
call ConstructionScript.monthlyUpdates
tick 30
call ConstructionScript.monthlyUpdates
call ConstructionScript.finishAllConst
advance 2
call CameraScript.setStartCam "Zawty"
call ConstructionScript.openBldCatPanel
call UIScript.newCollectPop "24 12"
call UIScript.newAlertPop "27 12"
call UIScript.newCollectPop "33 12"
call UIScript.newAlertPop "33 12"
call UIScript.message "Raiders near" "Armed men gather beyond the hills." 1 "Defence: <color=#C84040>3</color> -> 2" false
call InventoryScript.openCloseThrowPanel
call UIScript.invChange "gold" 25 true "clay" 3 false
call UIScript.helpBox "Drag the map to move the <b>ghost</b>; tap <sprite=8> to pay."
call TimeScript.pausePlay
