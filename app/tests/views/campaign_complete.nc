# The completion page of the one-episode tutorial campaign; its "New campaign" leads to the
# campaign page (add `call GlobalScript.nextEpisode` to see it).
call GlobalScript.nextEpisode
