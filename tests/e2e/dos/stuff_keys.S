// STUFFKEY.COM: puts keystrokes into the BIOS keyboard buffer (int 16h function 05h)
// for the program run after it, or checks that a run left none behind.
//   STUFFKEY 2D00 1C0D   each word: scan code (high byte) and character (low byte), hex
//   STUFFKEY ?           exit status 1 if a keystroke is still waiting, else 0
// A full buffer ends the stuffing with exit status 2, so a test never silently loses
// a key.
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        mov     $0x81, %si              // command tail, ended by CR
        xor     %bl, %bl                // exit status
.Lnext:
        lodsb
        cmp     $' ', %al
        je      .Lnext
        cmp     $'\t', %al
        je      .Lnext
        cmp     $'\r', %al
        je      .Lend
        cmp     $'?', %al
        je      .Lcheck
        xor     %cx, %cx
        mov     $4, %dl                 // four hex digits a key
.Ldigit:
        call    .Lhex
        jc      .Lbad
        shl     %cx
        shl     %cx
        shl     %cx
        shl     %cx
        or      %al, %cl
        dec     %dl
        jz      .Lstuff
        lodsb
        jmp     .Ldigit
.Lstuff:
        mov     $0x05, %ah
        int     $0x16
        test    %al, %al
        jz      .Lnext
        mov     $2, %bl
        jmp     .Lend
.Lcheck:
        mov     $0x01, %ah              // served by every BIOS, enhanced keyboard or not
        int     $0x16
        jz      .Lend
        mov     $1, %bl
        jmp     .Lend
.Lbad:
        mov     $3, %bl
.Lend:
        mov     %bl, %al
        mov     $0x4c, %ah
        int     $0x21

// AL: an ASCII hex digit -> its value, carry set when it is not one.
.Lhex:
        cmp     $'0', %al
        jb      .Lnot_hex
        cmp     $'9', %al
        jbe     .Ldecimal
        or      $0x20, %al
        cmp     $'a', %al
        jb      .Lnot_hex
        cmp     $'f', %al
        ja      .Lnot_hex
        sub     $('a' - 10), %al
        clc
        ret
.Ldecimal:
        sub     $'0', %al
        clc
        ret
.Lnot_hex:
        stc
        ret

        .section .note.GNU-stack, "", @progbits
