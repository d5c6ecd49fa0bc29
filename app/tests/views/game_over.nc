# The game-over panel of an ousted player.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.gameOver 0
