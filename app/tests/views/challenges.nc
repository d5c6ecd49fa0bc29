# The challenges over the episode panel, the first one chosen.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.openEpisodePanel "player"
call GlobalScript.openChallenges
call GlobalScript.openChallenge "Collector"
