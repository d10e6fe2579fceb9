; add two numbers
section .text
global _start
_start:
    mov eax, 1
    add eax, ebx
    fld st
    ret
