# The details panel of a finished hut, and the take-worker panel of an unstaffed clay pit beside it.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call InventoryScript.changeTreasury 200 true
call InventoryScript.changeStockpile "clay" 30 true
call InventoryScript.changeStockpile "brick" 30 true
place "Hut" 24 12
call ConstructionScript.cancelBld
place "Potter" 30 12
call ConstructionScript.cancelBld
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
tap "30 12"
call ConstructionScript.openTakeWorkerPanel
