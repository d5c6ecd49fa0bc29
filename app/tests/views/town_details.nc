# Run after thirty_buildings.nc: the details panel of the town's market, with its zone shown.
tap "28 21"
