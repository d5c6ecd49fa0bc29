# Zawty as a city past the tutorial: its panels gone, every building open, the clock running.
call TutorialScript.leaveTutorial
call TimeScript.returnPausePlay
