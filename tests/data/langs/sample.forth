\ squares
: SQUARE ( n -- n*n ) DUP * ;
: SQUARES 0 DO I SQUARE . LOOP ;
10 SQUARES
