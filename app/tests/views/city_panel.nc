# Abdju's world map in its third episode with Gebtu selected: the city panel's title, the goods
# Gebtu needs and produces in their slots, the attack and diplomacy buttons and the statistics.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.readCampaign "Abdju campaign" 2
call GlobalScript.closeEpisodePanel
call WorldScript.openWorld
call WorldScriptLocal.tap 1
