# The episode panel as the player opens it: the story, the goals and the buttons.
call GlobalScript.openEpisodePanel "player"
