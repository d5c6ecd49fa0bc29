# The completion page of the one-episode tutorial campaign; its "New campaign" leads to the
# campaign page (add `call GlobalScript.nextEpisode` to see it).
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.nextEpisode
