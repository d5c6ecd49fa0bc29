# Per-medjed rises against the kingdom in Djanet's last episode: the threat's marker and the
# long, smaller effect line that says how the rebellion can end.
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Djanet campaign"
call GlobalScript.startCampButton
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call GlobalScript.nextEpisode
call GlobalScript.nextEpisode
call GlobalScript.nextEpisode
call GlobalScript.closeEpisodePanel
call TimeScript.pausePlay
call GlobalScript.applyEpisodeModifier 0
