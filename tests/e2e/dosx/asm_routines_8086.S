// A `main` in the translated code's calling convention (platform/dos/assembly_convention.h),
// linked with platform/dos's assembly and start code and the tool chain's runtime helpers
// (whose registers.S holds __msp_r15): it calls each routine with its arguments where that convention puts them (AX, DX, BX, the word
// __msp_r15, the stack), prints one line a check, "<name> ok" or "<name> FAILED", and
// returns the number of failed checks as the program's status.
#include "platform/dos/register_offsets.h"

        .code16
        .arch   i8086

        .data
source:
        .ascii  "abcdefg"
letters:
        .ascii  "AB"

memset_name:    .ascii "memset $"
memcpy_name:    .ascii "memcpy $"
memmove_name:   .ascii "memmove, both ways $"
memchr_name:    .ascii "memchr $"
segments_name:  .ascii "DataSegment and CodeSegment $"
far_name:       .ascii "far reads and writes $"
flags_name:     .ascii "ReadFlags and WriteFlags $"
ports_name:     .ascii "ReadPort and WritePort $"
cells_name:     .ascii "FillCellWords and WriteTextCells $"
bios_name:      .ascii "BiosCallOnly and BiosCall $"
interrupt_name: .ascii "DosInterrupt $"
far_call_name:  .ascii "DosFarCall $"
video_name:     .ascii "video memory runs $"
break_name:     .ascii "DosClearBiosBreakFlag $"
kept_name:      .ascii "SI, BP, segments and direction kept $"
ok_text:        .ascii "ok\r\n$"
failed_text:    .ascii "FAILED\r\n$"

        .bss
buffer:         .skip 16
regs:           .skip REGS_SIZE
call_regs:      .skip 10
screen:         .skip 4000
failures:       .skip 2
lost:           .skip 2             // calls after which a kept register had changed

        .text

// A call with SI and BP set to known values, which must come back, as must DS = ES = SS
// and a clear direction flag; CX and DI are spent on the look.
.macro CHECKED routine
        mov     $0x5151, %si
        mov     $0xb0b0, %bp
        call    \routine
        cmp     $0x5151, %si
        jne     .Llost\@
        cmp     $0xb0b0, %bp
        jne     .Llost\@
        mov     %ss, %di
        mov     %ds, %cx
        cmp     %cx, %di
        jne     .Llost\@
        mov     %es, %cx
        cmp     %cx, %di
        jne     .Llost\@
        pushf
        pop     %cx
        test    $0x0400, %cx
        jz      .Lkept\@
.Llost\@:
        incw    lost
.Lkept\@:
.endm

// A video memory routine of (cells, segment, from, end) on `screen` and colour text memory.
.macro ON_SCREEN routine, from, end
        mov     $screen, %ax
        mov     $0xb800, %dx
        mov     $\from, %bx
        movw    $\end, __msp_r15
        CHECKED \routine
.endm

// The line of the check `name`: ok where ZF is set.
.macro VERDICT name
        mov     $\name, %dx
        call    verdict
.endm

verdict:
        pushf
        mov     $0x09, %ah
        int     $0x21
        popf
        mov     $ok_text, %dx
        je      1f
        incw    failures
        mov     $failed_text, %dx
1:      mov     $0x09, %ah
        int     $0x21
        ret

// A far procedure for DosFarCall: AX + BX, CX and DX + 1 back in AX, BX and DX.
far_target:
        add     %bx, %ax
        mov     %cx, %bx
        inc     %dx
        lret

        .globl  main
main:
        push    %si
        push    %bp

        mov     $buffer, %ax            // memset(buffer, 0xAB, 5): five bytes, the sixth kept
        mov     $0x1ab, %dx
        mov     $5, %bx
        CHECKED memset
        cmp     $buffer, %ax
        jne     1f
        cmpw    $0xabab, buffer+3
        jne     1f
        cmpb    $0, buffer+5
1:      VERDICT memset_name

        mov     $buffer, %ax            // memcpy(buffer, source, 7): an odd count
        mov     $source, %dx
        mov     $7, %bx
        CHECKED memcpy
        cmp     $buffer, %ax
        jne     1f
        cmpw    $0x6261, buffer
        jne     1f
        cmpw    $0x6766, buffer+5
1:      VERDICT memcpy_name

        mov     $buffer+2, %ax          // up: "abcdefg" becomes "ababcde"
        mov     $buffer, %dx
        mov     $5, %bx
        CHECKED memmove
        cmp     $buffer+2, %ax
        jne     1f
        cmpw    $0x6261, buffer+2
        jne     1f
        cmpw    $0x6564, buffer+5
        jne     1f
        mov     $buffer, %ax            // down: "ababcde" becomes "babbcde"
        mov     $buffer+1, %dx
        mov     $3, %bx
        CHECKED memmove
        cmp     $buffer, %ax
        jne     1f
        cmpw    $0x6162, buffer
        jne     1f
        cmpw    $0x6262, buffer+2
1:      VERDICT memmove_name

        mov     $buffer, %ax            // 'c' at buffer + 4 of "babbcde"
        mov     $'c', %dx
        mov     $7, %bx
        CHECKED memchr
        cmp     $buffer+4, %ax
        jne     1f
        mov     $buffer, %ax            // 'e' one past the count
        mov     $'e', %dx
        mov     $6, %bx
        CHECKED memchr
        test    %ax, %ax
        jne     1f
        mov     $buffer, %ax            // nothing in no bytes
        mov     $'b', %dx
        xor     %bx, %bx
        CHECKED memchr
        test    %ax, %ax
1:      VERDICT memchr_name

        CHECKED DataSegment
        mov     %ds, %cx
        cmp     %cx, %ax
        jne     1f
        CHECKED CodeSegment
        mov     %cs, %cx
        cmp     %cx, %ax
1:      VERDICT segments_name

        mov     %ds, %ax                // WriteFarWord(DS, buffer, 0x1234)
        mov     $buffer, %dx
        mov     $0x1234, %bx
        CHECKED WriteFarWord
        cmpw    $0x1234, buffer
        jne     1f
        mov     %ds, %ax
        mov     $buffer, %dx
        CHECKED ReadFarWord
        cmp     $0x1234, %ax
        jne     1f
        mov     %ds, %ax                // a byte comes back with AH zero
        mov     $buffer+1, %dx
        CHECKED ReadFarByte
        cmp     $0x0012, %ax
1:      VERDICT far_name

        mov     $0x0203, %ax            // carry set, interrupts on; nothing between the two
        call    WriteFlags
        call    ReadFlags
        and     $0x0fd7, %ax
        cmp     $0x0203, %ax
        jne     1f
        mov     $0x0202, %ax
        call    WriteFlags
        call    ReadFlags
        and     $0x0fd7, %ax
        cmp     $0x0202, %ax
1:      VERDICT flags_name

        mov     $0x21, %ax              // the interrupt controller's mask, written back
        CHECKED ReadPort
        test    %ah, %ah
        jne     1f
        push    %ax
        mov     $0x21, %dx
        CHECKED WritePort
        mov     $0x21, %ax
        CHECKED ReadPort
        pop     %dx
        cmp     %dx, %ax
1:      VERDICT ports_name

        mov     $buffer, %ax            // three cells, then two of them written over
        mov     $0x1e20, %dx
        mov     $3, %bx
        CHECKED FillCellWords
        mov     $buffer+2, %ax
        mov     $letters, %dx
        mov     $2, %bx
        movw    $0x1f, __msp_r15
        CHECKED WriteTextCells
        cmpw    $0x1e20, buffer
        jne     1f
        cmpw    $0x1f41, buffer+2
        jne     1f
        cmpw    $0x1f42, buffer+4
        jne     1f
        cmpb    $'e', buffer+6
1:      VERDICT cells_name

        movw    $0x0300, call_regs      // the cursor as it is, put back after
        movw    $0, call_regs+2
        mov     $call_regs, %ax
        mov     $0x10, %dx
        CHECKED BiosCall
        push    call_regs+4
        push    call_regs+6
        mov     $0x10, %ax              // cursor shape 0607h through CX, the fourth
        mov     $0x0100, %dx
        xor     %bx, %bx
        movw    $0x0607, __msp_r15
        xor     %cx, %cx
        push    %cx
        CHECKED BiosCallOnly
        add     $2, %sp
        mov     $0x10, %ax              // row 3, column 4 through DX, the fifth on the stack
        mov     $0x0200, %dx
        xor     %bx, %bx
        movw    $0, __msp_r15
        mov     $0x0304, %cx
        push    %cx
        CHECKED BiosCallOnly
        add     $2, %sp
        movw    $0x0300, call_regs      // both read back
        movw    $0, call_regs+2
        mov     $call_regs, %ax
        mov     $0x10, %dx
        CHECKED BiosCall
        pop     %cx                     // the position, through the fifth
        pop     %ax                     // the shape, through the fourth
        mov     %ax, __msp_r15
        push    %cx
        push    %cx
        mov     $0x10, %ax
        mov     $0x0100, %dx
        xor     %bx, %bx
        CHECKED BiosCallOnly
        add     $2, %sp
        mov     $0x10, %ax
        mov     $0x0200, %dx
        xor     %bx, %bx
        CHECKED BiosCallOnly
        add     $2, %sp
        cmpw    $0x0607, call_regs+4
        jne     1f
        cmpw    $0x0304, call_regs+6
1:      VERDICT bios_name

        xor     %ax, %ax                // int 60h's vector as it is, put back after
        mov     $0x180, %dx
        CHECKED ReadFarWord
        push    %ax
        xor     %ax, %ax
        mov     $0x182, %dx
        CHECKED ReadFarWord
        push    %ax
        mov     $regs, %bx              // int 60h's vector set to CS:1234h, DS from the block
        movw    $0x2560, REGS_AX(%bx)
        movw    $0x1234, REGS_DX(%bx)
        mov     %cs, REGS_DS(%bx)
        movw    $0x0200, REGS_FLAGS(%bx)
        mov     %bx, %ax
        mov     $0x21, %dx
        CHECKED DosInterrupt
        xor     %ax, %ax
        mov     $0x180, %dx
        CHECKED ReadFarWord
        cmp     $0x1234, %ax
        jne     1f
        mov     $regs, %bx              // read back into ES:BX; SI, DI and BP go through
        movw    $0x3560, REGS_AX(%bx)
        movw    $0x1111, REGS_SI(%bx)
        movw    $0x2222, REGS_DI(%bx)
        movw    $0x3333, REGS_BP(%bx)
        mov     %ds, REGS_DS(%bx)
        mov     %bx, %ax
        mov     $0x21, %dx
        CHECKED DosInterrupt
        mov     $regs, %bx
        cmpw    $0x1234, REGS_BX(%bx)
        jne     1f
        mov     %cs, %ax
        cmp     %ax, REGS_ES(%bx)
        jne     1f
        cmpw    $0x1111, REGS_SI(%bx)
        jne     1f
        cmpw    $0x2222, REGS_DI(%bx)
        jne     1f
        cmpw    $0x3333, REGS_BP(%bx)
1:      pushf
        mov     $regs, %bx              // and back as it was
        movw    $0x2560, REGS_AX(%bx)
        pop     %cx
        pop     REGS_DS(%bx)
        pop     REGS_DX(%bx)
        push    %cx
        mov     %bx, %ax
        mov     $0x21, %dx
        CHECKED DosInterrupt
        popf
        VERDICT interrupt_name

        mov     $regs, %bx
        movw    $1, REGS_AX(%bx)
        movw    $2, REGS_BX(%bx)
        movw    $3, REGS_CX(%bx)
        movw    $4, REGS_DX(%bx)
        mov     %bx, %ax
        mov     %cs, %dx
        mov     $far_target, %bx
        CHECKED DosFarCall
        mov     $regs, %bx
        cmpw    $3, REGS_AX(%bx)
        jne     1f
        cmpw    $3, REGS_BX(%bx)
        jne     1f
        cmpw    $5, REGS_DX(%bx)
1:      VERDICT far_call_name

        // Text memory read whole, one cell changed in the copy, its run found and written.
        mov     $screen, %ax
        mov     $0xb800, %dx
        CHECKED VideoRead
        ON_SCREEN VideoFirstDifference, 0, 2000
        cmp     $2000, %ax
        jne     1f
        xorw    $0x7f00, screen+10
        ON_SCREEN VideoFirstDifference, 1, 2000
        cmp     $5, %ax
        jne     1f
        ON_SCREEN VideoRunEnd, 5, 2000
        cmp     $6, %ax
        jne     1f
        ON_SCREEN VideoWrite, 5, 6
        mov     $0xb800, %ax
        mov     $10, %dx
        CHECKED ReadFarWord
        cmp     screen+10, %ax
        jne     1f
        ON_SCREEN VideoFirstDifference, 0, 2000
        cmp     $2000, %ax
1:      VERDICT video_name

        mov     $0x40, %ax              // the BIOS's break bit set, then cleared
        mov     $0x70, %dx
        CHECKED ReadFarWord
        or      $0x8000, %ax
        mov     %ax, %bx
        mov     $0x40, %ax
        mov     $0x70, %dx
        CHECKED WriteFarWord
        CHECKED DosClearBiosBreakFlag
        mov     $0x40, %ax
        mov     $0x71, %dx
        CHECKED ReadFarByte
        test    $0x80, %al
1:      VERDICT break_name

        CHECKED HaltUntilInterrupt      // returns at the timer's next tick at the latest
        cmpw    $0, lost
        VERDICT kept_name

        mov     failures, %ax
        pop     %bp
        pop     %si
        ret

        .section .note.GNU-stack, "", @progbits
