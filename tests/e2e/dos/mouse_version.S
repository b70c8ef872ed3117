// MOUSEVER.COM: a resident filter in front of DOSBox's mouse driver that answers
// function 24h (software version) with version 8.32 (BX = 0820h) and passes every
// other function on to the driver.
        .code16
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
        mov     $0x3533, %ax            // the driver's vector, in ES:BX
        int     $0x21
        mov     %bx, .Lprevious
        mov     %es, .Lprevious + 2
        mov     $.Lmouse_handler, %dx
        mov     $0x2533, %ax
        int     $0x21
        mov     $((.Lresident_end - _start + 0x100 + 15) / 16), %dx
        mov     $0x3100, %ax
        int     $0x21

        .section .note.GNU-stack, "", @progbits
