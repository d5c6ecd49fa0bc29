# The challenges over the episode panel, the first one chosen.
call GlobalScript.openEpisodePanel "player"
call GlobalScript.openChallenges
call GlobalScript.openChallenge "Collector"
