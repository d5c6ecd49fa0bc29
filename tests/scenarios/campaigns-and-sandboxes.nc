# Every campaign and every sandbox through the menus, each started, saved and continued, and a
# relaunch on the same data folder that goes on where the game stopped.
start
expect /save/campaign/campName "Zawty campaign"
call GlobalScript.openCampSelection
dump /ui/panels/campSelection/doneMarks
call GlobalScript.selectCamp "Zawty campaign"
call GlobalScript.startCampButton
expect /ui/panels/campSelection/confirmPanelShown true
call GlobalScript.startCamp
expect /save/campaign/campName "Zawty campaign"
expect /ui/panels/episodePanel/closeButton/text "Begin"
call GlobalScript.closeEpisodePanel
tick 15
call GlobalScript.save 0
dump /ui/panels/episodePanel/title
dump /save/items/treasury
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Lahun campaign"
call GlobalScript.startCampButton
expect /save/campaign/campName "Lahun campaign"
expect /ui/panels/episodePanel/closeButton/text "Begin"
call GlobalScript.closeEpisodePanel
tick 15
call GlobalScript.save 0
dump /ui/panels/episodePanel/title
dump /save/items/treasury
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Abu campaign"
call GlobalScript.startCampButton
expect /save/campaign/campName "Abu campaign"
expect /ui/panels/episodePanel/closeButton/text "Begin"
call GlobalScript.closeEpisodePanel
tick 15
call GlobalScript.save 0
dump /ui/panels/episodePanel/title
dump /save/items/treasury
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCampButton
expect /save/campaign/campName "Abdju campaign"
expect /ui/panels/episodePanel/closeButton/text "Begin"
call GlobalScript.closeEpisodePanel
tick 15
call GlobalScript.save 0
dump /ui/panels/episodePanel/title
dump /save/items/treasury
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Djanet campaign"
call GlobalScript.startCampButton
expect /save/campaign/campName "Djanet campaign"
expect /ui/panels/episodePanel/closeButton/text "Begin"
call GlobalScript.closeEpisodePanel
tick 15
call GlobalScript.save 0
dump /ui/panels/episodePanel/title
dump /save/items/treasury
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Kher Neter campaign"
call GlobalScript.startCampButton
expect /save/campaign/campName "Kher Neter campaign"
expect /ui/panels/episodePanel/closeButton/text "Begin"
call GlobalScript.closeEpisodePanel
tick 15
call GlobalScript.save 0
dump /ui/panels/episodePanel/title
dump /save/items/treasury
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Men-nefer campaign"
call GlobalScript.startCampButton
expect /save/campaign/campName "Men-nefer campaign"
expect /ui/panels/episodePanel/closeButton/text "Begin"
call GlobalScript.closeEpisodePanel
tick 15
call GlobalScript.save 0
dump /ui/panels/episodePanel/title
dump /save/items/treasury
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Qoseir campaign"
call GlobalScript.startCampButton
expect /save/campaign/campName "Qoseir campaign"
expect /ui/panels/episodePanel/closeButton/text "Begin"
call GlobalScript.closeEpisodePanel
tick 15
call GlobalScript.save 0
dump /ui/panels/episodePanel/title
dump /save/items/treasury
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Waset campaign"
call GlobalScript.startCampButton
expect /save/campaign/campName "Waset campaign"
expect /ui/panels/episodePanel/closeButton/text "Begin"
call GlobalScript.closeEpisodePanel
tick 15
call GlobalScript.save 0
dump /ui/panels/episodePanel/title
dump /save/items/treasury
call GlobalScript.openCampSelection
# Every campaign has a save now: selecting one asks before it restarts.
call GlobalScript.selectCamp "Abdju campaign"
dump /ui/panels/campSelection/startButton/text
expect /ui/panels/campSelection/continueButton/shown true
call GlobalScript.continueCamp
expect /save/campaign/campName "Abdju campaign"
expect /time/totalDays 15
# Finished campaigns open their sandboxes.
settings "Zawty done" 1
settings "Lahun done" 1
settings "Abu done" 1
settings "Abdju done" 1
settings "Djanet done" 1
settings "Kher Neter done" 1
settings "Men-nefer done" 1
settings "Qoseir done" 1
settings "Waset done" 1
call GlobalScript.openSandboxMenu
dump /ui/panels/sandboxMenu/cityButtons
call GlobalScript.selectSandboxCity "Zawty"
call GlobalScript.setFreeModeSwitch true
call GlobalScript.startSandboxCity true
expect /save/campaign/campName "Zawty sandbox"
expect /save/freeMode true
call GlobalScript.closeEpisodePanel
tick 20
call GlobalScript.save 0
dump /catalogue/32/inputAmountB
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Lahun"
call GlobalScript.setFreeModeSwitch false
call GlobalScript.startSandboxCity true
expect /save/campaign/campName "Lahun sandbox"
expect /save/freeMode false
call GlobalScript.closeEpisodePanel
tick 20
call GlobalScript.save 0
dump /catalogue/32/inputAmountB
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Abu"
call GlobalScript.setFreeModeSwitch true
call GlobalScript.startSandboxCity true
expect /save/campaign/campName "Abu sandbox"
expect /save/freeMode true
call GlobalScript.closeEpisodePanel
tick 20
call GlobalScript.save 0
dump /catalogue/32/inputAmountB
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Abdju"
call GlobalScript.setFreeModeSwitch false
call GlobalScript.startSandboxCity true
expect /save/campaign/campName "Abdju sandbox"
expect /save/freeMode false
call GlobalScript.closeEpisodePanel
tick 20
call GlobalScript.save 0
dump /catalogue/32/inputAmountB
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Djanet"
call GlobalScript.setFreeModeSwitch true
call GlobalScript.startSandboxCity true
expect /save/campaign/campName "Djanet sandbox"
expect /save/freeMode true
call GlobalScript.closeEpisodePanel
tick 20
call GlobalScript.save 0
dump /catalogue/32/inputAmountB
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Kher Neter"
call GlobalScript.setFreeModeSwitch false
call GlobalScript.startSandboxCity true
expect /save/campaign/campName "Kher Neter sandbox"
expect /save/freeMode false
call GlobalScript.closeEpisodePanel
tick 20
call GlobalScript.save 0
dump /catalogue/32/inputAmountB
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Men-nefer"
call GlobalScript.setFreeModeSwitch true
call GlobalScript.startSandboxCity true
expect /save/campaign/campName "Men-nefer sandbox"
expect /save/freeMode true
call GlobalScript.closeEpisodePanel
tick 20
call GlobalScript.save 0
dump /catalogue/32/inputAmountB
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Qoseir"
call GlobalScript.setFreeModeSwitch false
call GlobalScript.startSandboxCity true
expect /save/campaign/campName "Qoseir sandbox"
expect /save/freeMode false
call GlobalScript.closeEpisodePanel
tick 20
call GlobalScript.save 0
dump /catalogue/32/inputAmountB
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Waset"
call GlobalScript.setFreeModeSwitch true
call GlobalScript.startSandboxCity true
expect /save/campaign/campName "Waset sandbox"
expect /save/freeMode true
call GlobalScript.closeEpisodePanel
tick 20
call GlobalScript.save 0
dump /catalogue/32/inputAmountB
call GlobalScript.openSandboxMenu
call GlobalScript.selectSandboxCity "Lahun"
dump /ui/panels/sandboxMenu/startButton/text
call GlobalScript.continueSandboxCity
expect /save/campaign/campName "Lahun sandbox"
expect /time/totalDays 20
tick 25
expect /time/totalDays 45
# Stopped and launched again: the running save of Lahun's sandbox from its mid-month save.
start
expect /save/campaign/campName "Lahun sandbox"
expect /time/totalDays 45
expect /save/freeMode false
dump /time
