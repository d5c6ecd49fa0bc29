# The world map over the city, with the player's city selected.
call WorldScript.openWorld
