// OLDKBD.COM: stays resident in front of the keyboard BIOS as a BIOS from before the
// enhanced keyboard: it clears the enhanced-keyboard bit (bit 4 of 0040h:0096h), and
// functions 10h, 11h and 12h return at once with every register and the caller's flags
// as they came in, as such a BIOS leaves a function it does not know. A program that
// uses 11h there sees a key waiting whenever its zero flag was clear, and 10h reads that
// key as its own function number.
#include "resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Linstall

.Lprevious:
        .word   0, 0

.Lkeyboard_handler:
        cmp     $0x10, %ah
        jb      .Lchain
        cmp     $0x12, %ah
        ja      .Lchain
        iret
.Lchain:
        ljmp    *%cs:.Lprevious

.Linstall:
        push    %ds
        mov     $0x40, %ax
        mov     %ax, %ds
        andb    $~0x10, 0x96
        pop     %ds
        HOOK_VECTOR 0x16, .Lkeyboard_handler, .Lprevious
        STAY_RESIDENT .Linstall

        .section .note.GNU-stack, "", @progbits
