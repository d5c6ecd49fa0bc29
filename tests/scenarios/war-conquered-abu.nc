# Abu conquered: the developer's test battle sends Abdju's 2 axemen and 2 archers against Abu's
# one axeman with no defences in front of him, and Abdju becomes the overlord that asks a yearly
# tribute of gold.
start
call GlobalScript.selectCamp "Abu campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call WorldScript.testNewBattleSystem
dump /save/conflictData
expect /ui/panels/battle/shown true
call NewBattleScript.closeInfo
call NewBattleScript.mainButtonFunc         # "Fight!"
advance 60
expect /ui/panels/battle/stage 2
dump /ui/panels/battle/resultText
call NewBattleScript.mainButtonFunc         # "Close"
dump /ui/messages/0
dump /save/conflictData
call WorldScript.playerIsImperial
call WorldScript.updateCityPanel 2
dump /ui/panels/cityPanel/title
