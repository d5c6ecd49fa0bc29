# Waset's world map with the foreign-held Khemenu selected and its interaction panel on the
# attack: the authority it costs, "Liberate Khemenu!" and the attack button.
start
call GlobalScript.selectCamp "Waset campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call WorldScript.openWorld
call WorldScriptLocal.tap 2
call WorldScript.openInterraction "attack"
