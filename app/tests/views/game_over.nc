# The game-over panel of an ousted player.
call GlobalScript.gameOver 0
