// Cells of the program's own screen filled and written by string instructions, a cell a
// step, for cell_fill.h, in the calling convention of assembly_convention.h. ES is the
// data segment here, as everywhere outside the routines that move text memory.
#include "platform/dos/assembly_convention.h"

        .code16
        .arch   i8086
        .text

// void FillCellWords(console::Cell* at, uint16_t cell, uint16_t count)
        .globl  FillCellWords
FillCellWords:
        push    %di
        mov     ARG3, %cx
        mov     %ax, %di
        mov     %dx, %ax
        cld
        rep stosw
        pop     %di
        RETURN

// void WriteTextCells(console::Cell* at, const char* text, uint16_t count,
//                     uint8_t attribute)
// A character loaded and a cell stored a step: three instructions a character.
        .globl  WriteTextCells
WriteTextCells:
        FRAME
        push    %si
        push    %di
        mov     ARG3, %cx
        mov     %ax, %di
        mov     %dx, %si
        movb    ARG4, %ah
        cld
        jcxz    2f
1:      lodsb
        stosw
        loop    1b
2:      pop     %di
        pop     %si
        END_FRAME
        RETURN

        .section .note.GNU-stack, "", @progbits
