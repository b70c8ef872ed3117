// VIDMODE.COM: sets the screen a DOS user may work in, and records how the video BIOS
// and card stand, for a test that checks what a program leaves behind. Each word of the
// command line is done in turn ("VIDMODE 50 W N 1C"); N ends the program.
//   VIDMODE 50   80x50: mode 3 with the 8x8 font on 400 scan lines
//   VIDMODE 43   80x43: 350 scan lines, mode 3, the 8x8 font
//   VIDMODE 40   40x25 colour text (mode 1)
//   VIDMODE P    page 1 of the text mode shown
//   VIDMODE N hh stays resident in front of the video BIOS as one without function hh
//                (hex; 1C save and restore video state, 4F the VESA BIOS): AH = hh
//                returns with every register as it came in
//   VIDMODE W    appends one record to VIDEO.BIN in the current directory, 77 bytes: the BIOS data area's
//                video bytes 0040h:0049h-004Fh, 0062h-0066h and 0084h-008Ah; CRT
//                controller registers 00h-18h; the miscellaneous output register; and
//                the 32 bytes of the glyph "A" in font memory (plane 2; zeros in a
//                graphics mode)
#include "resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Lstart

.Lprevious:
        .word   0, 0
.Lrefused:
        .byte   0
.Lvideo_handler:
        cmp     %cs:.Lrefused, %ah
        jne     1f
        iret
1:      ljmp    *%cs:.Lprevious

.Lstart:
        mov     $0x81, %si
.Lnext:
        lodsb
        cmp     $' ', %al
        je      .Lnext
        cmp     $'\r', %al
        je      .Ldone
        cmp     $'5', %al
        je      .L50
        cmp     $'4', %al
        je      .L4x
        cmp     $'P', %al
        je      .Lpage
        cmp     $'N', %al
        je      .Lresident
        cmp     $'W', %al
        je      .Lwrite
        mov     $0x4c02, %ax
        int     $0x21

.L4x:
        lodsb
        cmp     $'0', %al
        jne     .L43
        mov     $0x0001, %ax
        int     $0x10
        jmp     .Lnext
.L43:
        mov     $0x1201, %ax
        mov     $0x30, %bl
        int     $0x10
        jmp     .L8x8
.L50:
        inc     %si                     // the "0"
.L8x8:
        mov     $0x0003, %ax
        int     $0x10
        mov     $0x1112, %ax
        xor     %bl, %bl
        int     $0x10
        jmp     .Lnext
.Lpage:
        mov     $0x0501, %ax
        int     $0x10
        jmp     .Lnext
.Ldone:
        mov     $0x4c00, %ax
        int     $0x21

.Lresident:
        xor     %bl, %bl
        mov     $2, %cx
1:      lodsb
        cmp     $' ', %al
        je      1b
        sub     $'0', %al
        cmp     $9, %al
        jbe     2f
        sub     $'A' - '0' - 10, %al
2:      shl     %bl
        shl     %bl
        shl     %bl
        shl     %bl
        or      %al, %bl
        loop    1b
        mov     %bl, .Lrefused
        HOOK_VECTOR 0x10, .Lvideo_handler, .Lprevious
        STAY_RESIDENT .Lstart

// Out: the byte at DS:SI for each of CX bytes to ES:DI.
.Lwrite:
        push    %si
        push    %ds
        pop     %es
        mov     $.Lrecord, %di
        push    %ds
        mov     $0x40, %ax
        mov     %ax, %ds
        mov     $0x49, %si
        mov     $7, %cx
        rep movsb
        mov     $0x62, %si
        mov     $5, %cx
        rep movsb
        mov     $0x84, %si
        mov     $7, %cx
        rep movsb
        mov     0x63, %dx               // the CRT controller's index port
        mov     0x49, %bl               // the mode
        pop     %ds
        xor     %ah, %ah
1:      mov     %ah, %al
        out     %al, %dx
        inc     %dx
        in      %dx, %al
        dec     %dx
        stosb
        inc     %ah
        cmp     $0x19, %ah
        jb      1b
        mov     $0x3cc, %dx
        in      %dx, %al
        stosb
        cmp     $3, %bl
        jbe     .Lglyph
        cmp     $7, %bl
        je      .Lglyph
        mov     $32, %cx                // no font memory in a graphics mode: zeros
        xor     %al, %al
        rep stosb
        jmp     .Lsave
.Lglyph:
        // Plane 2 at A000h for reading, the four registers kept and put back after.
        mov     $0x3c4, %dx
        mov     $2, %al
        call    .Lread_register
        push    %ax
        mov     $4, %al
        call    .Lread_register
        push    %ax
        mov     $0x3ce, %dx
        mov     $4, %al
        call    .Lread_register
        push    %ax
        mov     $5, %al
        call    .Lread_register
        push    %ax
        mov     $6, %al
        call    .Lread_register
        push    %ax
        mov     $0x3c4, %dx
        mov     $0x0402, %ax
        out     %ax, %dx
        mov     $0x0704, %ax
        out     %ax, %dx
        mov     $0x3ce, %dx
        mov     $0x0204, %ax
        out     %ax, %dx
        mov     $0x0005, %ax
        out     %ax, %dx
        mov     $0x0406, %ax
        out     %ax, %dx
        push    %ds
        mov     $0xa000, %ax
        mov     %ax, %ds
        mov     $0x41 * 32, %si
        mov     $32, %cx
        rep movsb
        pop     %ds
        mov     $0x3ce, %dx
        pop     %ax
        out     %ax, %dx
        pop     %ax
        out     %ax, %dx
        pop     %ax
        out     %ax, %dx
        mov     $0x3c4, %dx
        pop     %ax
        out     %ax, %dx
        pop     %ax
        out     %ax, %dx
        jmp     .Lsave

// AL = index at the index port DX: AX = the register's value high, its index low.
.Lread_register:
        push    %bx
        mov     %al, %bl
        out     %al, %dx
        inc     %dx
        in      %dx, %al
        dec     %dx
        mov     %al, %ah
        mov     %bl, %al
        pop     %bx
        ret

.Lsave:
        mov     %di, %cx
        sub     $.Lrecord, %cx
        push    %cx
        mov     $0x3d01, %ax
        mov     $.Lfile, %dx
        int     $0x21
        jnc     1f
        mov     $0x3c00, %ax
        xor     %cx, %cx
        int     $0x21
        jc      .Lfailed
1:      mov     %ax, %bx
        mov     $0x4202, %ax
        xor     %cx, %cx
        xor     %dx, %dx
        int     $0x21
        pop     %cx
        mov     $.Lrecord, %dx
        mov     $0x40, %ah
        int     $0x21
        mov     $0x3e, %ah
        int     $0x21
        pop     %si
        jmp     .Lnext
.Lfailed:
        mov     $0x4c01, %ax
        int     $0x21

.Lfile:
        .asciz  "VIDEO.BIN"
.Lrecord:
        .fill   80

        .section .note.GNU-stack, "", @progbits
