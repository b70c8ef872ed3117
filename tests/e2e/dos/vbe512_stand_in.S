// VBE512.COM: a resident filter in front of the video BIOS that makes one VBE function
// write 512 bytes at ES:DI, the way some VBE 2.0 BIOSes write the long form of their
// blocks whatever the signature says. The 512 bytes are first filled with a pattern,
// then the BIOS writes its own block over the start of them.
//   VBE512 0 A5    function 00h (controller information), fill byte A5h
//   VBE512 1 00    function 01h (mode information), fill byte 00h
#include "resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Linstall

.Lprevious:
        .word   0, 0
.Lfunction:
        .word   0x4f00
.Lfill:
        .byte   0
.Lvideo_handler:
        cmp     %cs:.Lfunction, %ax
        jne     .Lchain
        push    %ax
        push    %cx
        push    %di
        mov     %cs:.Lfill, %al
        mov     $512, %cx
        cld
        rep stosb
        pop     %di
        pop     %cx
        pop     %ax
        pushf
        lcall   *%cs:.Lprevious
        lret    $2                      // the BIOS's flags go back to the caller
.Lchain:
        ljmp    *%cs:.Lprevious
.Lresident_end:

.Linstall:
        mov     $0x82, %si              // command tail: "0 A5"
        lodsb
        sub     $'0', %al
        mov     %al, .Lfunction         // 4F00h or 4F01h
        inc     %si
        call    .Lhex_digit
        mov     %al, %ah
        shl     %ah
        shl     %ah
        shl     %ah
        shl     %ah
        call    .Lhex_digit
        or      %ah, %al
        mov     %al, .Lfill
        HOOK_VECTOR 0x10, .Lvideo_handler, .Lprevious
        STAY_RESIDENT .Lresident_end

// The hex digit at DS:SI (0-9, A-F) -> AL, SI past it.
.Lhex_digit:
        lodsb
        sub     $'0', %al
        cmp     $9, %al
        jbe     1f
        and     $0xdf, %al              // 'a'-'f' as 'A'-'F', less '0'
        sub     $('A' - '0' - 10), %al
1:      ret

        .section .note.GNU-stack, "", @progbits
