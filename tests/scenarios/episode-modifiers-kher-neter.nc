# Kher Neter's third episode, "High expectations", begun at month 10: Tura (city 3) sends up to
# 10 stone 6 and 24 months in, that is at the month rolls that make the calendar 16 and 34, and
# at no other.
start
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Kher Neter campaign"
call GlobalScript.startCampButton
call GlobalScript.closeEpisodePanel
# The first episode's goods: 20 food, 40 clay, 10 brick and 5 stone, 75 of 100 places taken.
expect /save/items/stoneStockpile 5
expect /save/items/currentStockpile 75
expect /save/items/stockpileCapacity 100
# Day 301 is the month roll to month 10 (the roll to month m comes with day 30 m + 1).
tick 301
expect /time/totalMonths 10
call GlobalScript.nextEpisode
call GlobalScript.nextEpisode
call GlobalScript.closeEpisodePanel
dump /ui/panels/episodePanel/title
# Month 15: five months in, nothing yet.
tick 179
expect /time/totalMonths 15
expect /save/items/stoneStockpile 5
# Month 16: 25 places free, so the whole 10: 5 >> 15, and 85 of 100 places taken.
tick 1
expect /time/totalMonths 16
expect /save/items/stoneStockpile 15
expect /save/items/currentStockpile 85
expect /ui/messages/0/title "Tura sends stone"
dump /ui/messages/0
# The store shrinks to 89 places: 4 left for the second shipment.
call InventoryScript.changeStockpileCap -11 true
expect /save/items/stockpileCapacity 89
# Month 17 to 33: nothing more from Tura.
tick 539
expect /time/totalMonths 33
expect /save/items/stoneStockpile 15
# Month 34: 24 months in, the 4 that fit: 15 >> 19, and the store is full.
tick 1
expect /time/totalMonths 34
expect /save/items/stoneStockpile 19
expect /save/items/currentStockpile 89
expect /ui/messages/0/title "Tura sends stone"
dump /ui/messages/0
# Nothing fires twice: a year on, the stone is as it was.
tick 360
expect /save/items/stoneStockpile 19
dump /ui/messages
