# The world map over the city, with the player's city selected.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call WorldScript.openWorld
