' Greet the user
Module Greeting
    Sub Main()
        Dim count As Integer = 3
        Console.WriteLine("Hello " & count)
    End Sub
End Module
