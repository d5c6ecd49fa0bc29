# A year of diplomacy in Abdju (seed 1): a gift to Gebtu opens its trade, Zawty answers a demand
# by the seeded draw, a trade station trades with Gebtu until its trader must be called, and the
# expedition sent to Kharga comes back a year later. Nothing in this Abdju earns or spends gold
# but what is done here, so every figure below follows from the hand calculation beside it.
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeTreasury 300 true
call InventoryScript.changeStockpileCap 200 true
call InventoryScript.changeStockpile "clay" 60 true
call InventoryScript.changeStockpile "brick" 40 true
place "Hut" 44 28
place "Hut" 46 28
place "Trade station" 48 28
place "Expedition base" 44 32
call ConstructionScript.finishAllConst
# Day 31: month 1. The huts staff the station; the base stands.
tick 31
expect /time/totalMonths 1
expect /save/items/treasury 350
expect /save/items/authority 11
expect /save/items/foodStockpile 20

# Gebtu, a kingdom city at opinion 4: a gold gift costs |5 x 4| + 15 = 35; pottery (7 a unit)
# (35 div 7 + 1) x 0.8 = 4.8, so 5.
call WorldScript.openWorld
call WorldScriptLocal.tap 1
call WorldScript.openInterraction "giftDemand"
dump /ui/panels/interactionPanel
call WorldScript.sendGiftInterraction 2
expect /save/items/treasury 315
expect /ui/announcement "Gift sent!"
dump /ui/panels/cityPanel/status

# Zawty (opinion 6, trading, 2 axemen and 2 archers: 5) against our one axeman (1.5):
# 0.1 x (1.5 - 5) + 0.15 + 0.6 + 0.1 kingdom + 0.1 trade = 0.6, shown as 60 %.
call WorldScriptLocal.tap 4
call WorldScript.openInterraction "giftDemand"
dump /ui/panels/interactionPanel/text
call WorldScript.demandInterraction 0
expect /ui/announcement "Request sent!"

# Kharga, unexplored: the expedition takes 20 gold and 10 food and a year.
call WorldScriptLocal.tap 5
call WorldScript.openInterraction "explore"
call WorldScript.sendExpedition
expect /save/items/treasury 295
expect /save/items/foodStockpile 10
dump /save/expeditionData
dump /save/waitingInterractions
# The map closes after its guard; the clock runs two days meanwhile.
advance 0.8
call WorldScript.openCity
expect /time/totalDays 33

# Day 75, the mid-month of month 2: both arrive, the later queued first. Zawty is asked at its
# lowered opinion 5: 0.6 - 0.1 = 0.5; seed 1's draw falls below it, and its draw of 3..9 food
# gives 8: 10 >> 18. Gebtu's gift: 4 >> 5.
tick 42
expect /time/totalDays 75
dump /ui/messages
expect /save/items/foodStockpile 18
expect /save/waitingInterractions/rows []

# Day 91, the roll to month 3: Gebtu's opinion 5 is above 4, so trade opens. Its diplomat,
# away since month 1, is back in 1 + 3 - 3 = 1 month.
tick 16
expect /time/totalMonths 3
dump /ui/messages/0
call WorldScript.updateCityPanel 1
dump /ui/panels/cityPanel/status

# The station takes Gebtu for six months; stone costs its value 8 + 2 = 10 a unit, twelve
# units a trader: 295 - 120 = 175 gold, 5 + 12 = 17 stone, the capacity used up.
tap "48 28"
call ConstructionScript.openTradeRoutesPanel
call ConstructionScript.selectTradeCity 1
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 0
expect /save/items/treasury 175
expect /save/items/stoneStockpile 17
expect /save/campaign/cities/rows/1/17 0
call ConstructionScript.buySell2 0
expect /ui/infoBox/text "No trade capacity!"
dump /ui/panels/bldPanel/callTraderButton
# Calling the trader costs 2 authority (11 >> 9) and brings twelve more.
call ConstructionScript.callTrader
expect /save/items/authority 9
expect /save/campaign/cities/rows/1/17 12

# Day 391, the roll to month 13: the expedition is back, Kharga known, +3 authority (9 >> 12).
tick 300
expect /time/totalMonths 13
dump /ui/messages/0
expect /save/items/authority 12
expect /save/campaign/cities/rows/5/33 false
expect /save/campaign/cities/rows/1/22 5
expect /save/campaign/cities/rows/1/7 true
expect /save/campaign/cities/rows/4/22 5
