// NOMOUSE.COM: empties the int 33h vector (0000h:0000h), as on a machine where no mouse
// driver was ever loaded. DOSBox's own driver cannot be switched off otherwise.
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        push    %ds
        xor     %dx, %dx
        mov     %dx, %ds
        mov     $0x2533, %ax            // set int 33h vector to DS:DX = 0000h:0000h
        int     $0x21
        pop     %ds
        mov     $0x4c00, %ax
        int     $0x21

        .section .note.GNU-stack, "", @progbits
