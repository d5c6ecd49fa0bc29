# Abdju with twenty buildings played month by month for two years: each month roll adds a row to
# the city's history, and the row holds what the save of that moment holds (treasury, goods,
# households and workers). The rows outlive a restart of the game; a restart of the second
# episode, begun at month 12, keeps the rows up to its start. A damaged history file (Lahun
# sandbox's, in this scenario's data folder) is set aside with a log line and play goes on.
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeTreasury 3000 true
call InventoryScript.changeStockpileCap 400 true
call InventoryScript.changeStockpile "clay" 150 true
call InventoryScript.changeStockpile "brick" 100 true
call InventoryScript.changeStockpile "stone" 60 true
call InventoryScript.changeStockpile "food" 60 true
place "Hut" 44 28
place "Hut" 44 25
place "Hut" 46 28
place "Hut" 42 28
place "Hut" 42 25
place "Hut" 40 28
place "Market" 48 28
place "Well" 52 29
place "Well" 46 26
place "Grain farm" 45 35
place "Clay pit" 50 35
place "Clay pit" 54 35
place "Stone quarry" 3 27
place "Fishery" 73 30 1
place "Civic center" 55 20
place "Warehouse" 60 30
place "Palm" 48 25
place "Palm" 50 25
place "Brickyard" 46 33
place "Flax farm" 36 35
call ConstructionScript.finishAllConst
expect /history []
# The calendar stands at day 0 of month 0: the first month roll is 31 days away.
tick 31
expect /time/totalMonths 1
dump /history/0
dump /save/items
tick 30
expect /time/totalMonths 2
dump /history/1
dump /save/items
tick 30
expect /time/totalMonths 3
dump /history/2
dump /save/items
tick 30
expect /time/totalMonths 4
dump /history/3
dump /save/items
tick 30
expect /time/totalMonths 5
dump /history/4
dump /save/items
tick 30
expect /time/totalMonths 6
dump /history/5
dump /save/items
tick 30
expect /time/totalMonths 7
dump /history/6
dump /save/items
tick 30
expect /time/totalMonths 8
dump /history/7
dump /save/items
tick 30
expect /time/totalMonths 9
dump /history/8
dump /save/items
tick 30
expect /time/totalMonths 10
dump /history/9
dump /save/items
tick 30
expect /time/totalMonths 11
dump /history/10
dump /save/items
tick 30
expect /time/totalMonths 12
dump /history/11
dump /save/items
# The second episode begins at month 12.
call GlobalScript.nextEpisode
call GlobalScript.closeEpisodePanel
tick 30
expect /time/totalMonths 13
dump /history/12
dump /save/items
tick 30
expect /time/totalMonths 14
dump /history/13
dump /save/items
tick 30
expect /time/totalMonths 15
dump /history/14
dump /save/items
tick 30
expect /time/totalMonths 16
dump /history/15
dump /save/items
tick 30
expect /time/totalMonths 17
dump /history/16
dump /save/items
tick 30
expect /time/totalMonths 18
dump /history/17
dump /save/items
tick 30
expect /time/totalMonths 19
dump /history/18
dump /save/items
tick 30
expect /time/totalMonths 20
dump /history/19
dump /save/items
tick 30
expect /time/totalMonths 21
dump /history/20
dump /save/items
tick 30
expect /time/totalMonths 22
dump /history/21
dump /save/items
tick 30
expect /time/totalMonths 23
dump /history/22
dump /save/items
tick 30
expect /time/totalMonths 24
dump /history/23
dump /save/items
# The game starts again and continues Abdju: its rows are read back from its history file.
start
expect /time/totalMonths 24
expect /history/23/month 24
dump /history/23
# The second episode starts again: the rows of its months go, those before stay.
call GlobalScript.resetEpisode false
expect /time/totalMonths 12
dump /history
tick 30
expect /history/12/month 13
start
dump /history/12
# Lahun sandbox's history file is damaged: it is set aside, and the sandbox's rows begin again.
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Lahun"
call GlobalScript.startSandboxCity true
call GlobalScript.closeEpisodePanel
dump /log/3
expect /history []
tick 31
dump /history
