// MOUSEVER.COM: a resident filter in front of DOSBox's mouse driver that answers
// function 24h (software version) with version 8.32 (BX = 0820h) and passes every
// other function on to the driver.
#include "resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Linstall

.Lprevious:
        .word   0, 0
.Lmouse_handler:
        cmp     $0x0024, %ax
        jne     .Lchain
        mov     $0x0820, %bx            // version 8.32
        mov     $0x0400, %cx            // PS/2 mouse, no interrupt
        iret
.Lchain:
        ljmp    *%cs:.Lprevious
.Lresident_end:

.Linstall:
        HOOK_VECTOR 0x33, .Lmouse_handler, .Lprevious
        STAY_RESIDENT .Lresident_end

        .section .note.GNU-stack, "", @progbits
