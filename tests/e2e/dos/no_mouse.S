// NOMOUSE.COM: no mouse driver on int 33h. DOSBox's own driver cannot be switched off
// otherwise.
//   NOMOUSE      empties the vector (0000h:0000h), as on a machine where no mouse
//                driver was ever loaded
//   NOMOUSE I    points it at a bare IRET that stays resident, as a BIOS or DOS does
//                that fills the vectors nobody serves with its own dummy handler
#include "resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Lstart

.Ldummy_handler:
        iret

.Lstart:
        mov     $0x81, %si              // command tail
1:      lodsb
        cmp     $' ', %al
        je      1b
        or      $0x20, %al
        cmp     $'i', %al
        je      .Liret
        push    %ds
        xor     %dx, %dx
        mov     %dx, %ds
        mov     $0x2533, %ax            // set int 33h vector to DS:DX = 0000h:0000h
        int     $0x21
        pop     %ds
        mov     $0x4c00, %ax
        int     $0x21

.Liret:
        mov     $.Ldummy_handler, %dx   // DS is this program's segment
        mov     $0x2533, %ax
        int     $0x21
        STAY_RESIDENT .Lstart

        .section .note.GNU-stack, "", @progbits
