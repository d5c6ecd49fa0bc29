# A first game in the tutorial: the welcome closed, the market's explanation up with its picture
# and the clock held.
call TutorialScript.closeLargePanel
