# The question before a campaign that has a save starts anew: the first start saved the tutorial.
call GlobalScript.openCampSelection
call GlobalScript.selectCamp "Zawty campaign"
call GlobalScript.startCampButton
