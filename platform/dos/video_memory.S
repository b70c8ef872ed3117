// Text memory block operations, for video_memory.h, in the calling convention of
// assembly_convention.h. Each routine leaves DS and ES as it found them, both the data
// segment. Offsets stay below 64 KB, so the string instructions use SI, DI and CX, and
// take a cell, a word, a step.
#include "platform/dos/assembly_convention.h"

        .code16
        .arch   i8086
        .text
        .set    CELLS, 80 * 25

// For a routine of (cells, segment, from, end) that has set up FRAME: ES = segment, and
// from the cell `from` on, SI = its offset in `cells`, DI = its offset in text memory and
// CX = the cells from there to `end`.
.macro LOAD_CELLS
        push    %si
        push    %di
        push    %es
        mov     ARG3, %di               // from
        mov     ARG4, %cx               // end
        mov     %dx, %es                // segment
        sub     %di, %cx
        shl     $1, %di
        mov     %ax, %si                // cells
        add     %di, %si
        cld
.endm

.macro GIVE_BACK_CELLS
        pop     %es
        pop     %di
        pop     %si
        END_FRAME
        RETURN
.endm

// uint16_t VideoFirstDifference(const Cell* cells, uint16_t segment, uint16_t from,
//                               uint16_t end)
        .globl  VideoFirstDifference
VideoFirstDifference:
        FRAME
        LOAD_CELLS
        jcxz    .Lnone
        repe cmpsw
        je      .Lnone
        sub     $2, %di                 // the cell that differs
.Lat_di:
        mov     %di, %ax
        shr     $1, %ax
        GIVE_BACK_CELLS
.Lnone:
        mov     ARG4, %ax               // end
        GIVE_BACK_CELLS

// uint16_t VideoRunEnd(const Cell* cells, uint16_t segment, uint16_t from, uint16_t end)
// The first cell at or after `from` that text memory holds already, and the GAP_CELLS
// after it as well: a shorter gap between changes is taken into the run, since writing
// its cells again costs less than the calls of a run of their own.
        .set    GAP_CELLS, 96
        .globl  VideoRunEnd
VideoRunEnd:
        FRAME
        LOAD_CELLS
.Lrun:
        jcxz    .Lnone
        repne cmpsw                     // past the next cell that text memory holds
        jne     .Lnone
        mov     %di, %dx                // just past that cell
        mov     %cx, %ax                // the cells after it
        cmp     $GAP_CELLS, %cx
        jbe     1f
        mov     $GAP_CELLS, %cx
1:      sub     %cx, %ax                // the cells past the gap looked at
        repe cmpsw                      // with no cells left, ZF is still set by the sub
        je      .Lgap
        add     %ax, %cx                // a change in the gap: the run goes on past it
        jmp     .Lrun
.Lgap:
        mov     %dx, %di
        sub     $2, %di
        jmp     .Lat_di

// void VideoWrite(const Cell* cells, uint16_t segment, uint16_t from, uint16_t end)
        .globl  VideoWrite
VideoWrite:
        FRAME
        LOAD_CELLS
        rep movsw
        GIVE_BACK_CELLS

// void VideoRead(Cell* cells, uint16_t segment)
        .globl  VideoRead
VideoRead:
        push    %si
        push    %di
        mov     %ax, %di                // cells, through ES = the data segment
        push    %ds
        mov     %dx, %ds                // segment
        xor     %si, %si
        mov     $CELLS, %cx
        cld
        rep movsw
        pop     %ds
        pop     %di
        pop     %si
        RETURN

        .section .note.GNU-stack, "", @progbits
