; installer
Name "Sample"
OutFile "sample.exe"
Section "Main"
    SetOutPath $INSTDIR
    File "readme.txt"
SectionEnd
