"unterminated
"stray \n escape"
"glued"token
tick -1
tick 99999999999999999999
advance -2
advance 1e400
advance nan
ghost 1.5 2
tile x 3
expect
expect /a/b "x" extra
dump /a /b
call
unknown-command 1 2
