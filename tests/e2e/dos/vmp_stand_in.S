// VMPSTUB.COM: a resident stand-in on int 7Fh, which DOSBox leaves empty.
//   VMPSTUB      answers the VMP driver's detection request (AX = 564Dh, BX = C111h)
//                with AX = 0, the way an installed Voyetra VMP driver does
//   VMPSTUB -    a service routine that only returns, as an unrelated program's would
#include "resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Linstall

.Lvmp_handler:
        cmp     $0x564d, %ax
        jne     .Lreturn
        cmp     $0xc111, %bx
        jne     .Lreturn
        xor     %ax, %ax
.Lreturn:
        iret
.Lresident_end:

.Linstall:
        mov     $.Lvmp_handler, %dx
        cmpb    $0, 0x80                // command tail length
        je      1f
        cmpb    $'-', 0x82
        jne     1f
        mov     $.Lreturn, %dx
1:      mov     $0x257f, %ax            // set int 7Fh vector to DS:DX
        int     $0x21
        STAY_RESIDENT .Lresident_end

        .section .note.GNU-stack, "", @progbits
