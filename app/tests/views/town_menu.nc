# Run after thirty_buildings.nc: the building menu on its production list with a grain farm chosen.
call ConstructionScript.openBldCatPanel
call ConstructionScript.openCat 1
call ConstructionScript.bldIconPop 6
call ConstructionScript.selectBld 6
