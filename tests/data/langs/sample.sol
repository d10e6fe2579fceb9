` Scriptol sample
int x = 10
if x > 5
  print "big"
/if
