# The tutorial from a fresh data folder to its end, as a player takes it: each explanation
# closed with its button, each task done through the menu, the map, the world and the panels,
# the arrows followed, and the campaign finished from the episode panel; then the Zawty sandbox.
start
expect /tutorial/tutorialActive true
expect /tutorial/currentStep 0
expect /time/play false
dump /ui/panels/tutorial
# 0 to 1: the welcome, then the market.
call TutorialScript.closeLargePanel
expect /tutorial/currentStep 1
expect /ui/panels/tutorial/availableTypes [3]
call TutorialScript.closeLargePanel
expect /ui/panels/tutorialSmallPanel/text "Build  1  market"
expect /ui/panels/tutorial/indicatorTarget "buildButton"
call ConstructionScript.openBldCatPanel
expect /ui/panels/tutorial/indicatorTarget "typeButton:3"
call ConstructionScript.selectBld 3
expect /ui/panels/tutorial/indicatorTarget "buildTypeButton"
place "Market" 34 20
advance 23
# 2: the well, its arrows shown once more.
expect /tutorial/currentStep 2
expect /ui/panels/tutorialLargePanel/shown true
call TutorialScript.closeLargePanel
expect /ui/panels/tutorial/indicatorTarget "buildButton"
call ConstructionScript.openBldCatPanel
expect /ui/panels/tutorial/indicatorTarget "typeButton:21"
place "Well" 36 23
advance 32
# 3 and 4: households, then two huts where the market reaches.
expect /tutorial/currentStep 3
call TutorialScript.closeLargePanel
expect /ui/panels/tutorial/availableTypes [0,21,3]
call TutorialScript.closeLargePanel
expect /ui/panels/tutorialSmallPanel/text "Build  2  huts"
call ConstructionScript.openBldCatPanel
place "Hut" 32 18
place "Hut" 32 22
advance 20
# 5: the farm, the arrow on the production tab.
expect /tutorial/currentStep 5
call TutorialScript.closeLargePanel
call ConstructionScript.openBldCatPanel
expect /ui/panels/tutorial/indicatorTarget "categoryTab:1"
call ConstructionScript.openCat 1
place "Grain farm" 38 12
advance 35
# 6 and 7: collecting, then a clay pit; the arrow on the time button.
expect /tutorial/currentStep 6
call TutorialScript.closeLargePanel
expect /tutorial/currentStep 7
call TutorialScript.closeLargePanel
expect /ui/panels/tutorial/indicatorTarget "timeButton"
call ConstructionScript.openBldCatPanel
call ConstructionScript.openCat 1
place "Clay pit" 44 12
advance 40
# 8: a trade station and the hut that staffs it.
expect /tutorial/currentStep 8
call TutorialScript.closeLargePanel
dump /ui/panels/tutorialSmallPanel/text
call ConstructionScript.openBldCatPanel
call ConstructionScript.openCat 2
place "Trade station" 40 24
call ConstructionScript.openCat 0
place "Hut" 37 18
advance 40
# 9: a gift of pottery to Gebtu from the world map.
expect /tutorial/currentStep 9
expect /ui/panels/tutorial/worldButtonShown true
call TutorialScript.closeLargePanel
expect /ui/panels/tutorial/indicatorTarget "worldButton"
call WorldScript.openWorld
advance 1
call WorldScriptLocal.tap 2
call WorldScript.openInterraction "giftDemand"
call WorldScript.sendGiftInterraction 0
call WorldScript.openCity
advance 41
# 10: ten stone bought from Gebtu at the trade station.
expect /tutorial/currentStep 10
call TutorialScript.closeLargePanel
tap "40 24"
call ConstructionScript.openTradeRoutesPanel
call ConstructionScript.selectTradeCity 2
call ConstructionScript.openSmallTradePanel
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
expect /save/items/stoneStockpile 10
advance 3
# 11 and 12: warehouses, then a civic center and its first advisor.
expect /tutorial/currentStep 11
call TutorialScript.closeLargePanel
expect /tutorial/currentStep 12
call TutorialScript.closeLargePanel
call ConstructionScript.closeBldPanel
call ConstructionScript.openBldCatPanel
call ConstructionScript.openCat 2
place "Civic center" 28 27
advance 60
tap "28 27"
call ConstructionScript.openCityHallPanel
call ConstructionScript.openAdvisorPanel 0
call ConstructionScript.selectAdvisor 0
call ConstructionScript.confirmAdvisor
advance 3
# 13 to 15: authority; the bricks in store already make four; soldiers.
expect /tutorial/currentStep 13
call TutorialScript.closeLargePanel
expect /tutorial/currentStep 14
call TutorialScript.closeLargePanel
advance 3
expect /tutorial/currentStep 15
call TutorialScript.closeLargePanel
# 16: an expedition base, and Maghareh explored in the tutorial's short time.
expect /tutorial/currentStep 16
call TutorialScript.closeLargePanel
call ConstructionScript.openBldCatPanel
call ConstructionScript.openCat 2
place "Expedition base" 44 20
advance 60
call WorldScript.openWorld
advance 1
call WorldScriptLocal.tap 3
call WorldScript.openInterraction "explore"
call WorldScript.sendExpedition
call WorldScript.openCity
advance 61
# 17: a construction camp with a hut to staff it, stone for its two runs, two collections.
expect /tutorial/currentStep 17
call TutorialScript.closeLargePanel
call ConstructionScript.openBldCatPanel
call ConstructionScript.openCat 0
place "Hut" 37 22
call ConstructionScript.openCat 2
place "Construction camp" 24 33
call ConstructionScript.closeBldCatPanel true
tap "40 24"
call ConstructionScript.openSmallTradePanel
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
advance 50
collect "32 18"
collect "37 18"
collect "32 22"
collect "38 12"
collect "44 12"
tap "40 24"
call ConstructionScript.openSmallTradePanel
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
tap "24 33"
call ConstructionScript.addProdMaterials
call ConstructionScript.addProdMaterials
call ConstructionScript.closeBldPanel
advance 40
collect "24 33"
advance 40
collect "24 33"
expect /global/greatProjectComplete true
advance 3
# 18: the campaign finished from the episode panel; the final unlock and Lahun at once.
expect /tutorial/currentStep 18
call TutorialScript.closeLargePanel
expect /global/epDone true
expect /ui/panels/tutorialSmallPanel/text "Finish campaign"
call GlobalScript.openEpisodePanel "player"
expect /ui/panels/episodePanel/mainButton/text "Finish  campaign  >>"
call GlobalScript.nextEpisode
expect /save/campaign/completed true
expect "/settings/Zawty done" 1
expect /settings/indStep 100
expect /world/icons/1/shown true
# 19: two seconds later the last step, which stays until another campaign starts.
advance 3
expect /tutorial/currentStep 19
expect /settings/tutorialStep 19
dump /ui/panels/tutorialSmallPanel
dump /ui/panels/tutorial
call GlobalScript.closeEpisodePanel
call GlobalScript.openSandboxMenu
expect /ui/panels/sandboxMenu/cityButtons/8 true   # Zawty
dump /ui/panels/sandboxMenu/cityButtons
