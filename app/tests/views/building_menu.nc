# The building menu on its production list, with a grain farm chosen, over a few finished buildings.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call InventoryScript.changeTreasury 200 true
call InventoryScript.changeStockpile "clay" 30 true
place "Hut" 24 12
call ConstructionScript.cancelBld
place "Grain farm" 30 12
call ConstructionScript.cancelBld
place "Clay pit" 36 12
call ConstructionScript.cancelBld
call ConstructionScript.finishAllConst
advance 2
call CameraScript.setStartCam "Zawty"
call ConstructionScript.openBldCatPanel
call ConstructionScript.openCat 1
call ConstructionScript.bldIconPop 6
call ConstructionScript.selectBld 6
