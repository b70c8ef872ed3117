// CLICKS.COM: stays resident in front of the mouse driver and plays left-button clicks
// to the program run after it, one event per status read.
//   CLICKS 12,72 15,53 ...   each pair: the text row and column of one click, decimal
// Each click is three answers to function 03h (button status and position): the pointer
// on the cell with no button held, the left button held there, and released. A program
// that turns each change of the status into one event (a move, a press, a release) sees
// exactly those events, one per read; after the last release the status stays as it is.
// Every other function goes on to the driver.
#include "../tests/e2e/dos/resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Linstall

        .set    MAX_CLICKS, 32
        .set    PIXELS_PER_CELL, 8

.Lprevious:
        .word   0, 0
.Lanswer:                               // the answer given next: click * 3 + phase
        .word   0
.Llast_answer:
        .word   0
.Lclicks:                               // row, column
        .fill   MAX_CLICKS * 2, 1, 0

.Lmouse_handler:
        cmp     $0x0003, %ax
        je      .Lstatus
        ljmp    *%cs:.Lprevious
.Lstatus:
        push    %ax
        push    %si
        mov     %cs:.Lanswer, %ax
        cmp     %cs:.Llast_answer, %ax
        jae     1f
        incw    %cs:.Lanswer
1:      mov     $3, %bl
        div     %bl                     // AL = click, AH = phase
        xor     %bx, %bx
        cmp     $1, %ah
        jne     2f
        mov     $1, %bl                 // the left button held
2:      xor     %ah, %ah
        shl     $1, %ax
        mov     %ax, %si
        xor     %dx, %dx
        mov     %cs:.Lclicks(%si), %dl
        shl     %dx                     // rows in virtual pixels
        shl     %dx
        shl     %dx
        xor     %cx, %cx
        mov     %cs:.Lclicks+1(%si), %cl
        shl     %cx
        shl     %cx
        shl     %cx
        pop     %si
        pop     %ax
        iret
.Lresident_end:

.Linstall:
        mov     $0x81, %si              // command tail: "row,column" pairs
        mov     $.Lclicks, %di
        xor     %bp, %bp                // clicks read
.Lpair:
        call    .Lnumber
        jc      .Lend
        cmp     $MAX_CLICKS, %bp
        jae     .Lbad
        mov     %al, (%di)
        cmpb    $',', -1(%si)
        jne     .Lbad
        call    .Lnumber
        jc      .Lbad
        mov     %al, 1(%di)
        add     $2, %di
        inc     %bp
        jmp     .Lpair
.Lend:
        test    %bp, %bp
        jz      .Lbad
        mov     %bp, %ax
        mov     $3, %cx
        mul     %cx
        dec     %ax
        mov     %ax, .Llast_answer
        HOOK_VECTOR 0x33, .Lmouse_handler, .Lprevious
        STAY_RESIDENT .Lresident_end
.Lbad:
        mov     $0x4c01, %ax
        int     $0x21

// A decimal number at SI, blanks before it skipped, into AL; SI ends past the character
// after it. Carry set where no digit comes before the end of the tail.
.Lnumber:
        lodsb
        cmp     $' ', %al
        je      .Lnumber
        cmp     $'\r', %al
        je      .Lno_number
        xor     %dl, %dl
.Ldigit:
        sub     $'0', %al
        cmp     $9, %al
        ja      .Lnumber_end
        mov     %al, %dh
        mov     %dl, %al
        mov     $10, %cl
        mul     %cl
        add     %dh, %al
        mov     %al, %dl
        lodsb
        jmp     .Ldigit
.Lnumber_end:
        cmpb    $'\r', -1(%si)
        jne     1f
        dec     %si                     // the end stays for the next call to find
1:      mov     %dl, %al
        clc
        ret
.Lno_number:
        dec     %si
        stc
        ret

        .section .note.GNU-stack, "", @progbits
