# The imperial actions after one was taken, over the deposit panel of a stone deposit.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call InventoryScript.changeAuthority 20 true
call ConstructionScript.displayResourcePanel "stone"
call ConstructionScript.openimpActPanel false
call ConstructionScript.impAct "money"
