# Abdju in its third episode with an expedition base: the world map with the unexplored Kharga
# selected and its explore text open, costs and send button.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.readCampaign "Abdju campaign" 2
call GlobalScript.closeEpisodePanel
place "Expedition base" 44 28
call ConstructionScript.closeBldCatPanel false
call ConstructionScript.finishAllConst
tick 31
call WorldScript.openWorld
call WorldScriptLocal.tap 5
call WorldScript.openInterraction "explore"
