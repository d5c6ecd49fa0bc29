# The menu screen's main page, as the city's menu button opens it.
call GlobalScript.openMenuScreen
