# Abdju's temple with three of its blocks standing and the rest laid out on the ground: the
# window draws each block as the project's record shows it.
start
call GlobalScript.selectCamp "Abdju campaign"
call GlobalScript.startCamp
call GlobalScript.closeEpisodePanel
call InventoryScript.changeGreatProjProgress 2
call GlobalScript.updateGreatProject false
call CameraScript.moveTo 22 0 19
