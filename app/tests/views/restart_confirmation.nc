# The question before a campaign that has a save starts anew: the first start saved the tutorial.
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Zawty campaign"
call GlobalScript.startCampButton
