// The program's segments and far reads and writes, for dos_segment.h, in the calling
// convention of assembly_convention.h. A far access goes through ES, which it gives back.
#include "platform/dos/assembly_convention.h"

        .code16
        .arch   i8086
        .text

// uint16_t DataSegment()
        .globl  DataSegment
DataSegment:
        mov     %ds, %ax
        RETURN

// uint16_t CodeSegment()
        .globl  CodeSegment
CodeSegment:
        mov     %cs, %ax
        RETURN

// uint8_t ReadFarByte(uint16_t segment, uint16_t offset)
        .globl  ReadFarByte
ReadFarByte:
        push    %bx
        push    %es
        mov     %ax, %es
        mov     %dx, %bx
        movb    %es:(%bx), %al
        mov     $0, %ah
        pop     %es
        pop     %bx
        RETURN

// uint16_t ReadFarWord(uint16_t segment, uint16_t offset)
        .globl  ReadFarWord
ReadFarWord:
        push    %bx
        push    %es
        mov     %ax, %es
        mov     %dx, %bx
        movw    %es:(%bx), %ax
        pop     %es
        pop     %bx
        RETURN

// void WriteFarWord(uint16_t segment, uint16_t offset, uint16_t value)
        .globl  WriteFarWord
WriteFarWord:
        push    %bx
        push    %es
        mov     %ax, %es
        mov     ARG3, %ax               // value
        mov     %dx, %bx
        movw    %ax, %es:(%bx)
        pop     %es
        pop     %bx
        RETURN

        .section .note.GNU-stack, "", @progbits
