# The campaign page with Abdju chosen: its map and its description; the tutorial marked done.
settings "Zawty done" 1
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.openMenuScreen
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Abdju campaign"
