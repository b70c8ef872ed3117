// The one routine of VEDUDAV.EXE with 80386 instructions: EFLAGS read and written whole,
// for the last step of the processor test (the alignment-check bit toggled, and EFLAGS
// put back after), which the C++ code reaches only once the earlier steps have found a
// 386 or later. It has a section of its own, .text.eflags_386, and its size in the symbol
// table, so that a check of the linked program can tell it from the 8086 code around it.
// The calling convention is assembly_convention.h's; AX and DX carry pointers.
#include "platform/dos/assembly_convention.h"

        .code16
        .arch   i386
        .section .text.eflags_386, "ax"

// void Eflags386Change(const EflagsChange* change, real_mode::EflagsToggle* result)
// EFLAGS becomes (EFLAGS & change->keep) ^ change->flip; result->before is EFLAGS as it
// was and result->after as it reads then. The stack pointer is lowered to a multiple of
// 4 around the 32-bit pushes and pops, so that an alignment check, once switched on,
// finds them aligned.
        .globl  Eflags386Change
        .type   Eflags386Change, @function
Eflags386Change:
        push    %si
        push    %bx
        push    %bp
        mov     %sp, %bp
        and     $0xfffc, %sp
        mov     %ax, %si                // change
        mov     %dx, %bx                // result
        pushfl
        popl    %eax
        movl    %eax, (%bx)             // before
        andl    (%si), %eax             // keep
        xorl    4(%si), %eax            // flip
        pushl   %eax
        popfl
        pushfl
        popl    %eax
        movl    %eax, 4(%bx)            // after
        mov     %bp, %sp
        pop     %bp
        pop     %bx
        pop     %si
        RETURN
        .size   Eflags386Change, . - Eflags386Change

        .section .note.GNU-stack, "", @progbits
