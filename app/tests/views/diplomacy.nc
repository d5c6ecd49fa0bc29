# Abdju's world map with Gebtu selected: its city panel, the open request of 30 gold with its
# button, and the interaction panel on its gifts and demands.
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call WorldScript.openWorld
call WorldScriptLocal.tap 1
call InventoryScript.changeStockpile "pottery" 10 true
call WorldScript.openInterraction "giftDemand"
