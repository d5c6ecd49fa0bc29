# After expedition.nc: the expedition sent, Kharga's panel waits for it to return.
call WorldScript.sendExpedition
