# The world map of Abdju after a month's news: Abu in revolt (its alarm on the icon, the
# "revolts!" card) and Zawty no longer trading (the card with the request marker).
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call WorldScript.causeRebellion 2 true
call WorldScript.changeOpinion 4 -2
call WorldScript.openCloseTrade 4
call WorldScript.openWorld
