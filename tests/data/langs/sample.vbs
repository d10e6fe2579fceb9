' Show a message
Dim shell
Set shell = CreateObject("WScript.Shell")
If shell Is Nothing Then
    WScript.Echo "No shell"
End If
