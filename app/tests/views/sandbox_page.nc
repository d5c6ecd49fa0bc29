# The sandbox page with three finished campaigns and Qoseir chosen, free mode on.
settings "Zawty done" 1
settings "Qoseir done" 1
settings "Abu done" 1
call TutorialScript.leaveTutorial   # a city past the tutorial
call TimeScript.returnPausePlay     # and the pause its welcome held
call GlobalScript.openMenuScreen
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Qoseir"
call GlobalScript.setFreeModeSwitch true
