settings a 1
settings b "two"

# only a comment
