* Hello world in MMIXAL
        LOC   Data_Segment
String  BYTE  "Hello",#a,0
        LOC   #100
Main    LDA   $255,String
        TRAP  0,Fputs,StdOut
        TRAP  0,Halt,0
