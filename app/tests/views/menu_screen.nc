# The menu screen's main page, as the city's menu button opens it.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.openMenuScreen
