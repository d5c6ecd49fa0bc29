# A first game in the tutorial at its market step: the task in the small panel, the building
# menu opened from the build button, its locked entries, and the arrow on the market's button.
call TutorialScript.closeLargePanel
call TutorialScript.closeLargePanel
call ConstructionScript.openBldCatPanel
