; AutoIt sample
#include <MsgBoxConstants.au3>
Local $count = 3
If $count > 0 Then
    MsgBox(0, "Title", "Hello " & @UserName)
EndIf
