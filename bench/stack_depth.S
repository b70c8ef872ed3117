// STKDEPTH.COM: how deep the stack of the VEDUDAV.EXE run before it went.
//   STKDEPTH F   fills the stack area of a VEDUDAV.EXE to be loaded at this program's
//                own segment with FILL_BYTE, MARGIN paragraphs more on either side
//   STKDEPTH     finds the data segment the last run left behind (freed memory keeps
//                its constant data), prints the lowest stack byte that run changed as
//                a depth below the stack's top, in decimal, and the data segment's
//                distance from where this program expected it, in paragraphs
// Exit status 1 when no data segment is found, 2 when the bottom of the stack area no
// longer holds the fill (never filled, or the stack overflowed).
// Assembled through a generated file that sets CODE_PARAGRAPHS, STACK_BOTTOM and
// STACK_TOP from the linked program and puts SIGNATURE_BYTES bytes of its constant
// data, found at data-segment offset SIGNATURE_OFFSET, at the label signature.
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
        .set    FILL_BYTE, 0xA5
        .set    MARGIN, 16
_start:
        mov     $.Lown_stack_top, %sp          // not at FFFEh, which the area may cover
        mov     %cs, %bp
        add     $0x10 + CODE_PARAGRAPHS, %bp   // where DOS puts VEDUDAV.EXE's data segment
        mov     $0x81, %si
1:      lodsb
        cmp     $' ', %al
        je      1b
        or      $0x20, %al
        cmp     $'f', %al
        je      .Lfill

        mov     $-MARGIN, %dx                  // the distance tried
.Lsearch:
        mov     %bp, %ax
        add     %dx, %ax
        mov     %ax, %ds
        mov     $SIGNATURE_OFFSET, %si
        push    %cs
        pop     %es
        mov     $signature, %di
        mov     $SIGNATURE_BYTES, %cx
        cld
        repe cmpsb
        je      .Lfound
        inc     %dx
        cmp     $MARGIN, %dx
        jle     .Lsearch
        push    %cs
        pop     %ds
        mov     $.Lnot_found, %dx
        mov     $1, %bl
        jmp     .Lfail

.Lfound:
        // Loading this program, DOS started its stack at the top of its segment: a word
        // of 0 at FFFEh and, in DOSBox, the entry's CS:IP below it. BX = where those six
        // bytes lie in the data segment found; the search skips them.
        mov     %ds, %bx
        mov     %cs, %ax
        sub     %ax, %bx
        shl     %bx
        shl     %bx
        shl     %bx
        shl     %bx
        neg     %bx
        add     $0xfffa, %bx
        mov     $STACK_BOTTOM, %si
        cmpb    $FILL_BYTE, (%si)
        jne     .Lno_fill
2:      mov     %si, %ax
        sub     %bx, %ax
        cmp     $6, %ax
        jb      1f                             // one of the bytes DOS wrote
        cmpb    $FILL_BYTE, (%si)
        jne     3f
1:      inc     %si
        cmp     $STACK_TOP, %si
        jb      2b
3:      push    %cs
        pop     %ds
        mov     %dx, %di                       // the distance
        mov     $STACK_TOP, %ax
        sub     %si, %ax
        call    .Ldecimal
        mov     $' ', %dl
        call    .Lchar
        mov     %di, %ax
        test    %ax, %ax
        jns     4f
        neg     %ax
        mov     $'-', %dl
        call    .Lchar
4:      call    .Ldecimal
        mov     $.Lnewline, %dx
        mov     $0x09, %ah
        int     $0x21
        mov     $0x4c00, %ax
        int     $0x21

.Lno_fill:
        push    %cs
        pop     %ds
        mov     $.Lnot_filled, %dx
        mov     $2, %bl
.Lfail:
        mov     $0x09, %ah
        int     $0x21
        mov     %bl, %al
        mov     $0x4c, %ah
        int     $0x21

.Lfill:
        mov     %bp, %ax
        add     $STACK_BOTTOM / 16 - MARGIN, %ax
        mov     %ax, %es
        xor     %di, %di
        mov     $STACK_TOP - STACK_BOTTOM + 2 * 16 * MARGIN, %cx
        mov     $FILL_BYTE, %al
        cld
        rep stosb
        mov     $0x4c00, %ax
        int     $0x21

// AX in decimal.
.Ldecimal:
        mov     $10, %bx
        xor     %cx, %cx
5:      xor     %dx, %dx
        div     %bx
        push    %dx
        inc     %cx
        test    %ax, %ax
        jnz     5b
6:      pop     %dx
        add     $'0', %dl
        call    .Lchar
        loop    6b
        ret

// DL to standard output.
.Lchar:
        push    %ax
        mov     $0x02, %ah
        int     $0x21
        pop     %ax
        ret

.Lnewline:
        .ascii  "\r\n$"
.Lnot_found:
        .ascii  "no data segment of VEDUDAV.EXE found\r\n$"
.Lnot_filled:
        .ascii  "the stack area does not hold the fill at its bottom\r\n$"

// This program's own stack, inside its image: DOS starts a .COM program with its stack
// at the top of its 64 KB, where the area to fill may lie once the program is small.
        .balign 2
.Lown_stack:
        .fill   256, 1, 0
.Lown_stack_top:
