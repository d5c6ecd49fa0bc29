# Abdju's world through the clock: Gebtu's opinion rises to 5 and its trade opens at the next
# month roll; back at 4, the roll after that closes it again, with the request marker. Abdju is
# no royal capital, has no overlord and its first episode cannot be attacked, so no rebellion,
# tribute or attack comes in the first year.
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
seed 7
call WorldScript.changeOpinion 1 1
tick 31
expect /time/totalMonths 1
expect /ui/messages/0/title "Trade with Gebtu opens up"
expect /ui/messages/0/effect "Can now trade with Gebtu"
expect /ui/messages/0/indicatorType 0
call WorldScript.changeOpinion 1 -1
tick 30
expect /time/totalMonths 2
expect /ui/messages/0/title "Trade with Gebtu ends"
expect /ui/messages/0/indicatorType 2
tick 300
expect /time/totalMonths 12
dump /ui/messages
