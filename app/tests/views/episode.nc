# The episode panel as the player opens it: the story, the goals and the buttons.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.openEpisodePanel "player"
