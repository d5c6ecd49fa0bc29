# Abdju's world map in its third episode, a year and a quarter on, with Gebtu selected: its open
# request of gold in the request panel under the city panel, with the button that meets it (the
# seed picks draws that bring the request on the fourth try).
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.readCampaign "Abdju campaign" 2
call GlobalScript.closeEpisodePanel
call TimeScript.loadTime 450
seed 6
call EventScript.request
call EventScript.request
call EventScript.request
call EventScript.request
call WorldScript.openWorld
call WorldScriptLocal.tap 1
