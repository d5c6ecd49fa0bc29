# Abdju's trade station after choosing Zawty and trading three times: the buy/sell part of its
# details panel with its capacity bar at 9 of 12.
call ConstructionScript.selectTradeCity 4
call InventoryScript.changeStockpile "linnen" 5 true
call ConstructionScript.buySell2 0
call ConstructionScript.buySell2 1
call ConstructionScript.buySell2 2
