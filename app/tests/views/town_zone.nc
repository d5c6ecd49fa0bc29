# Run after thirty_buildings.nc: the market and well zones over the town, the houses they serve tinted.
call ConstructionScript.displayZone 9 false true
