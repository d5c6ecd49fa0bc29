# The news of the story and of chance: Abdju's third episode a year in, Gebtu's insult, a
# request with its marker, the thieves of a city without authority and the trust restored.
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCampButton
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
tick 361
call GlobalScript.nextEpisode
call GlobalScript.nextEpisode
call GlobalScript.closeEpisodePanel
call TimeScript.pausePlay
call GlobalScript.applyEpisodeModifier 0
seed 6
call EventScript.request
call EventScript.request
call EventScript.request
call EventScript.request
call EventScript.request
call EventScript.request
call EventScript.request
call EventScript.request
call EventScript.request
call EventScript.request
call InventoryScript.changeAuthority -20 true
call InventoryScript.control
call InventoryScript.control
call InventoryScript.control
call EventScript.theft
call EventScript.theft
call EventScript.theft
call EventScript.theft
call EventScript.theft
call EventScript.authorityRelief
