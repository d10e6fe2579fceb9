  PROGRAM
  MAP
  END
Count   LONG(0)
  CODE
  Count = 10   ! set the count
  MESSAGE('Done')
