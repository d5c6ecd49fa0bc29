# A finished civic center with its details panel, the city-hall panel and the hiring panel with the merchant chosen.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call InventoryScript.changeTreasury 300 true
call InventoryScript.changeStockpile "clay" 60 true
call InventoryScript.changeStockpile "brick" 60 true
call InventoryScript.changeStockpile "stone" 60 true
place "Civic center" 30 12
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
tick 30
call ConstructionScript.monthlyUpdates
call ConstructionScript.finishAllConst
advance 2
call CameraScript.setStartCam "Zawty"
tap "30 12"
call ConstructionScript.openCityHallPanel
call ConstructionScript.openAdvisorPanel 0
call ConstructionScript.selectAdvisor 2
