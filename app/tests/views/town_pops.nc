# The town of thirty buildings a year on: its producers have made what they make, and the
# pop-ups of buildings that stand close stack up so each can be read and tapped.
tick 30
tick 30
tick 30
tick 30
tick 30
tick 30
tick 30
tick 30
tick 30
tick 30
tick 30
tick 30
call TimeScript.pausePlay
