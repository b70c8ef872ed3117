// SCRDUMP.COM: keeps copies of the text screen for a test that reads what the program
// showed.
//   SCRDUMP      stays resident in front of the keyboard BIOS: each blocking keystroke
//                read (int 16h function 00h or 10h) first copies page 0 of text memory
//                (B000h in mode 7, B800h in every other mode), 4000 bytes, into the
//                next of its 15 slots, and the BIOS's cursor of page 0 (0040h:0050h, column
//                and row) and its shape (0040h:0060h, end and start line), 4 bytes
//   SCRDUMP S    copies the screen as it is now into the resident copy's next slot
//   SCRDUMP W    writes the slots taken so far, one after the other, to C:\SCREENS.BIN,
//                and their cursors to C:\CURSORS.BIN
// S and W end with exit status 1 when no resident SCRDUMP answers.
// The resident copy answers int 16h AX = 5344h with AX = 4453h and ES = its segment. It
// keeps the DOS vector it found when it was loaded, and W writes the file through that
// one, past any filter loaded after it (DOSTRAP.COM fails every create and write).
#include "resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Linstall

        .set    SCREEN_BYTES, 4000
        .set    SLOTS, 15
        .set    IDENTIFY, 0x5344
        .set    IDENTIFIED, 0x4453

.Lprevious:
        .word   0, 0
.Lslots_taken:
        .word   0
.Ldos:
        .word   0, 0                    // int 21h as it was when the resident copy was loaded
.Lcursors:
        .fill   SLOTS * 4

.Lkeyboard_handler:
        cmp     $IDENTIFY, %ax
        je      .Lidentify
        cmp     $0x10, %ah
        je      .Lcopy
        test    %ah, %ah
        jne     .Lchain
.Lcopy:
        push    %es
        push    %cs
        pop     %es
        call    .Lcopy_screen
        pop     %es
.Lchain:
        ljmp    *%cs:.Lprevious
.Lidentify:
        mov     $IDENTIFIED, %ax
        push    %cs
        pop     %es
        iret

// The screen into the next free slot of the copy whose segment is ES; every register
// but the flags is kept.
.Lcopy_screen:
        push    %ds
        push    %si
        push    %di
        push    %cx
        push    %ax
        push    %dx
        mov     %es:.Lslots_taken, %ax
        cmp     $SLOTS, %ax
        jae     1f
        incw    %es:.Lslots_taken
        push    %ax
        shl     %ax
        shl     %ax
        mov     %ax, %di
        mov     $0x40, %cx
        mov     %cx, %ds
        mov     0x50, %cx
        mov     %cx, %es:.Lcursors(%di)
        mov     0x60, %cx
        mov     %cx, %es:.Lcursors+2(%di)
        pop     %ax
        mov     $SCREEN_BYTES, %cx
        mul     %cx
        add     $.Lslots, %ax
        mov     %ax, %di
        mov     $0x40, %ax
        mov     %ax, %ds
        mov     $0xb800, %ax
        cmpb    $7, 0x49                // the BIOS's current video mode
        jne     2f
        mov     $0xb000, %ax
2:      mov     %ax, %ds
        xor     %si, %si
        mov     $SCREEN_BYTES / 2, %cx
        cld
        rep movsw
1:      pop     %dx
        pop     %ax
        pop     %cx
        pop     %di
        pop     %si
        pop     %ds
        ret

// The slots overlay the installing code below, which has run by the time the first
// copy is made.
.Lslots:

.Linstall:
        mov     $0x81, %si              // command tail
1:      lodsb
        cmp     $' ', %al
        je      1b
        cmp     $'\r', %al
        jne     .Lresident_copy
        mov     $0x3521, %ax
        int     $0x21
        mov     %bx, .Ldos
        mov     %es, .Ldos + 2
        HOOK_VECTOR 0x16, .Lkeyboard_handler, .Lprevious
        STAY_RESIDENT .Lslots+SLOTS*SCREEN_BYTES

.Lresident_copy:
        or      $0x20, %al
        mov     %al, %bl
        mov     $IDENTIFY, %ax
        int     $0x16
        cmp     $IDENTIFIED, %ax
        jne     .Lnone
        cmp     $'s', %bl
        jne     .Lwrite
        call    .Lcopy_screen
        mov     $0x4c00, %ax
        int     $0x21

.Lwrite:
        mov     %es, %bp                // the resident copy's segment
        mov     %es:.Ldos, %ax
        mov     %ax, .Ldos
        mov     %es:.Ldos + 2, %ax
        mov     %ax, .Ldos + 2
        mov     $0x3c00, %ax
        xor     %cx, %cx
        mov     $.Ldump_file, %dx
        call    .Lcall_dos
        jc      .Lnone
        mov     %ax, %bx
        mov     %bp, %ds
        mov     .Lslots_taken, %ax
        mov     $SCREEN_BYTES, %cx
        mul     %cx
        mov     %ax, %cx
        mov     $.Lslots, %dx
        mov     $0x40, %ah
        call    .Lcall_dos
        mov     $0x3e, %ah
        call    .Lcall_dos
        push    %cs
        pop     %ds
        mov     $0x3c00, %ax
        xor     %cx, %cx
        mov     $.Lcursor_file, %dx
        call    .Lcall_dos
        jc      .Lnone
        mov     %ax, %bx
        mov     %bp, %ds
        mov     .Lslots_taken, %cx
        shl     %cx
        shl     %cx
        mov     $.Lcursors, %dx
        mov     $0x40, %ah
        call    .Lcall_dos
        mov     $0x3e, %ah
        call    .Lcall_dos
        mov     $0x4c00, %ax
        int     $0x21
.Lnone:
        mov     $0x4c01, %ax
        int     $0x21

// int 21h through the vector kept in this program's own .Ldos.
.Lcall_dos:
        pushf
        lcall   *%cs:.Ldos
        ret

.Ldump_file:
        .asciz  "C:\\SCREENS.BIN"
.Lcursor_file:
        .asciz  "C:\\CURSORS.BIN"

        .section .note.GNU-stack, "", @progbits
