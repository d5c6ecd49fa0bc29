settings "player name" "Nefer \"the builder\" \\ of Abdju"   # quotes, escapes and a comment
settings musicOff 0
settings "" ""
seed 18446744073709551615
seed -1
	tick	3	# tabs between tokens
