# The feedback layer and the sound as a script sees them: refusals, messages, the banner,
# floating changes, the sound switches and their keys.
settings musicOff 1
start
call TutorialScript.leaveTutorial         # leave the tutorial for a bare city
call TimeScript.returnPausePlay           # and the pause its welcome holds
call GlobalScript.resetGame
expect /ui/panels/soundSettings/musicSettingText "Music   OFF"
expect /ui/panels/soundSettings/musicVolume 0
call UIScript.infoBox "Not enough gold!" 0 0
call UIScript.infoBox "Not enough authority!" -120 -60
expect /ui/infoBox/text "Not enough authority!"
expect /ui/infoBox/count 2
call UIScript.message "Raid" "Bandits were seen near the river." 1 "-5 gold" false
call UIScript.message "Request" "Abdju asks for linen." 2 "" false
call UIScript.message "Tribute" "The tribute is due." 2 "" false
expect /ui/messages/0/title "Tribute"
call UIScript.announcement "Gift sent!"
call UIScript.invChange "gold" 5 true "" 0 false
call UIScript.invChange "food" -2 false "gold" 4 true
dump /ui
call UIScript.getTxtSprite "greatProjProgress"
call UIScript.getTxtSprite "unknown"
call SoundScript.turnOnOffMusic
expect /settings/musicOff 0
tick 15
expect /ui/floating []
call SoundScript.playBuySell
call SoundScript.playBuySell
dump /audio/played
dump /ui/panels/soundSettings
