# An expedition from Abdju in its third episode, "Widening the horizon": refused without an
# expedition base, then for want of gold and of food, sent for exactly its costs, told apart from
# a second one, and back with the news of Kharga, which meets the episode's first goal.
# By hand: 280 gold, 50 food and 15 authority at month 0; the base costs 10 gold (270); the
# expedition takes 20 gold and 10 food, leaves in month 1 and is due back in month 1 + 12 = 13;
# its return brings 3 authority (18).
start
call TutorialScript.leaveTutorial         # Abdju is past the tutorial
call GlobalScript.readCampaign "Abdju campaign" 2
call GlobalScript.closeEpisodePanel
expect /save/items/treasury 280
expect /save/items/foodStockpile 50
expect /save/items/authority 15
dump /ui/panels/goalsPanel/status

# Kharga (5) is unexplored: only the explore button, and no base to send from.
call WorldScriptLocal.tap 5
dump /ui/panels/cityPanel
call WorldScript.expeditionInter
dump /ui/panels/interactionPanel/text
expect /ui/panels/interactionPanel/sendExpeditionButton/shown false
call WorldScript.sendExpedition
expect /ui/infoBox/text "You need to build an ''Expedition base'' in order to explore."
expect /save/items/treasury 280

place "Expedition base" 44 28
call ConstructionScript.closeBldCatPanel false
call ConstructionScript.finishAllConst
tick 31
expect /construction/nrOfBldsCompl/34 1
expect /time/totalMonths 1
expect /save/items/treasury 270

call WorldScript.openWorld
advance 1
call WorldScriptLocal.tap 5
call WorldScript.expeditionInter
dump /ui/panels/interactionPanel/text
expect /ui/panels/interactionPanel/sendExpeditionButton/shown true

# 19 gold is one short; with 20 gold, 9 food is one short.
call InventoryScript.changeTreasury -251 true
call WorldScript.sendExpedition
expect /ui/infoBox/text "Not enough gold!"
expect /save/items/treasury 19
call InventoryScript.changeTreasury 1 true
call InventoryScript.changeStockpile "food" -41 true
call WorldScript.sendExpedition
expect /ui/infoBox/text "Not enough food!"
expect /save/items/foodStockpile 9
expect /save/expeditionData/destination 99

call InventoryScript.changeStockpile "food" 1 true
call WorldScript.sendExpedition
expect /save/items/treasury 0
expect /save/items/foodStockpile 0
dump /save/expeditionData
expect /ui/panels/cityPanel/status "Waiting for expedition to return"
expect /ui/panels/cityPanel/exploreButtonShown false

# Dakhla (6) is told the one expedition is away, and a second is refused.
call WorldScriptLocal.tap 6
call WorldScript.expeditionInter
dump /ui/panels/interactionPanel/text
call InventoryScript.changeTreasury 20 true
call InventoryScript.changeStockpile "food" 10 true
call WorldScript.sendExpedition
expect /ui/infoBox/text "You are already exploring a place, wait for the expedition to return."
expect /save/expeditionData/destination 5
expect /save/items/treasury 20

# The return, as the month of its return calls it.
call WorldScriptLocal.tap 5
call WorldScript.expeditionReturns
expect /save/items/authority 18
dump /ui/messages/0
dump /world/icons/5
dump /ui/panels/cityPanel/title
dump /save/expeditionData
call GlobalScript.checkgoals
dump /ui/panels/goalsPanel/status
