# A civic center in Abdju: hiring, an expansion that keeps the advisors, the extra tax and an
# imperial action, with their refusals and cooldowns.
start
call TutorialScript.leaveTutorial         # leave the tutorial for a bare city
call TimeScript.returnPausePlay           # and the pause its welcome holds
call GlobalScript.resetGame
call ConstructionScript.enterCity "Abdju"
call InventoryScript.changeTreasury 200 true
call InventoryScript.changeStockpileCap 400 true
call InventoryScript.changeStockpile "brick" 30 true
call InventoryScript.changeStockpile "stone" 30 true
call TimeScript.loadTime 0
place "Civic center" 55 20
call ConstructionScript.finishAllConst
tick 31
expect /construction/nrOfBldsCompl/4 1
call ConstructionScript.openCityHallPanel
call ConstructionScript.openAdvisorPanel 1
expect /ui/infoBox/text "Expansion needed!"
call ConstructionScript.openAdvisorPanel 0
call ConstructionScript.confirmAdvisor
expect /ui/infoBox/text "No advisor selected!"
call ConstructionScript.selectAdvisor 5
call ConstructionScript.confirmAdvisor
expect /catalogue/1/constMoney 8
dump /ui/panels/cityHallPanel
call ConstructionScript.upgradePalace
expect /construction/palaceLevel 1
expect /construction/nrOfBlds/26 1
expect /ui/panels/cityHallPanel/hiredAdvisors/0 5
call ConstructionScript.extraTax
call ConstructionScript.extraTax
expect /ui/infoBox/text "Already collected an extra tax recently! (On cooldown)"
call ConstructionScript.openimpActPanel false
call ConstructionScript.impAct "soldier"
call ConstructionScript.impAct "money"
expect /ui/infoBox/text "Imperial actions are on cooldown!"
dump /ui/panels/impActPanel
dump /save/items
dump /audio/played
