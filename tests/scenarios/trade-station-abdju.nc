# Abdju's trade station: Zawty is the one city that trades at the start. The station takes it as
# partner, buys and sells until the twelve trades of the year are used up, calls the trader for
# 2 authority, is locked to its partner for six months, and keeps it through a save and a load.
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeTreasury 300 true
call InventoryScript.changeStockpileCap 200 true
call InventoryScript.changeStockpile "clay" 60 true
call InventoryScript.changeStockpile "brick" 40 true
call InventoryScript.changeStockpile "linnen" 5 true
place "Hut" 44 28
place "Hut" 46 28
place "Trade station" 48 28
call ConstructionScript.finishAllConst
tick 31
tap "48 28"
dump /ui/panels/bldPanel/text
dump /ui/panels/smallTradePanel
call ConstructionScript.openTradeRoutesPanel
dump /ui/panels/tradeRoutesPanel
call ConstructionScript.selectTradeCity 1
expect /ui/infoBox/text "Not trading!"
call ConstructionScript.selectTradeCity 4
expect /save/campaign/cities/rows/4/6 true
expect /save/campaign/cities/rows/4/8 "48 28"
expect /save/campaign/cities/rows/4/17 12
expect /ui/panels/tradeRoutesPanel/shown false
dump /ui/panels/bldPanel/text
dump /ui/panels/smallTradePanel/buttons
dump /save/items/treasury
expect /save/items/treasury 360
dump /save/items/authority
# Twelve trades: four food at 4 + 2, three bricks at 6 + 2, five linen sold at 4.
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 1
call ConstructionScript.buySell2 1
call ConstructionScript.buySell2 1
call ConstructionScript.buySell2 2
call ConstructionScript.buySell2 2
call ConstructionScript.buySell2 2
call ConstructionScript.buySell2 2
expect /ui/panels/bldPanel/callTraderButton/shown false
call ConstructionScript.buySell2 2
expect /save/items/treasury 332
expect /save/items/linnenStockpile 0
expect /save/campaign/cities/rows/4/17 0
expect /ui/panels/bldPanel/callTraderButton/shown true
expect /ui/panels/smallTradePanel/capacityLabel "0  /  12"
expect /ui/infoBox/count 1
call ConstructionScript.buySell2 0
expect /ui/infoBox/text "No trade capacity!"
expect /save/items/treasury 332
call ConstructionScript.callTrader
expect /save/items/authority 9
expect /save/campaign/cities/rows/4/17 12
expect /ui/panels/bldPanel/callTraderButton/shown false
call ConstructionScript.openTradeRoutesPanel
expect /ui/infoBox/text "On cooldown!"
# Five months on the lock still holds, the sixth frees it.
tick 150
dump /ui/panels/bldPanel/text
call ConstructionScript.openTradeRoutesPanel
expect /ui/panels/tradeRoutesPanel/shown false
tick 30
call ConstructionScript.openTradeRoutesPanel
expect /ui/panels/tradeRoutesPanel/shown true
expect /ui/panels/tradeRoutesPanel/title "Change trade partner"
call ConstructionScript.closeSpecialPanels
# Saved and loaded, Zawty still trades with the very station.
call GlobalScript.save 0
call GlobalScript.load "Abdju_0.sav" true "" false
expect /save/campaign/cities/rows/4/6 true
expect /save/campaign/cities/rows/4/8 "48 28"
expect /save/placedLbs/rows/2/26 4
tap "48 28"
call ConstructionScript.buySell2 0
expect /save/campaign/cities/rows/4/17 11
# A year into the episode the huts, without market or well, are abandoned: the station loses its
# worker, cannot trade, and its trader waits.
tick 180
expect /time/totalMonths 13
expect /save/placedLbs/rows/2/21 false
dump /ui/panels/bldPanel/text
call ConstructionScript.buySell2 0
expect /ui/infoBox/text "Building not staffed!"
expect /save/campaign/cities/rows/4/17 11
