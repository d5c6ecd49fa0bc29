# The dispatch panel over the world map: Abu's army of 4 axemen and 2 archers about to conquer
# Allaqi, with the raid offered beside the conquest.
call GlobalScript.selectCamp "Abu campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeAxemen 4
call InventoryScript.changeArchers 2
call WorldScript.openWorld
call WorldScript.openCityPanel 5
call WorldScript.displayDispatchPanel 1
