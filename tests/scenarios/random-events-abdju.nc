# Abdju in hard times: authority and treasury low from the first month, so each quarter's draw
# may bring the public's help or restored trust, each once in the campaign, and thieves now and
# then. The seed after the start fixes which quarters bring what.
start
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCampButton
call GlobalScript.closeEpisodePanel
seed 4
# 80 - 75 = 5 gold and 15 - 30 = -15 authority: both counters grow every month.
call InventoryScript.changeAuthority -30 true
call InventoryScript.changeTreasury -75 true
expect /save/campaign/gottenSilverHelp false
expect /save/campaign/gottenAuthorityHelp false
tick 1081
expect /time/totalMonths 36
# Both came: 5 + 20 = 25 gold, -15 + 3 = -12 authority.
expect /save/items/treasury 25
expect /save/items/authority -12
expect /save/campaign/gottenSilverHelp true
expect /save/campaign/gottenAuthorityHelp true
dump /ui/messages
# Three more years: neither help comes again.
call UIScript.removeAllMessages
tick 1080
expect /time/totalMonths 72
expect /save/items/authority -12
# Only thieves: half of the 10 brick.
expect /save/items/brickStockpile 5
dump /ui/messages
