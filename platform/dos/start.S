// Program entry of VEDUDAV.EXE. DOS loads the MZ image with CS:IP and SS:SP from its
// header, so SS is already the data segment (see dos.ld) and DS = ES = the program
// segment prefix. The start sets DS and ES to the data segment, clears the zeroed data,
// runs the constructors of objects with static lifetime, calls main and ends the process
// with main's result as its status, in the calling convention of assembly_convention.h.
// It runs on every processor: the processor test inside the program tells the user what
// a machine lacks.
#include "platform/dos/assembly_convention.h"

        .code16
        .arch   i8086
        .section .startup, "ax"
        .globl _start
_start:
        mov     %ss, %ax
        mov     %ax, %ds
        mov     %ax, %es
        cld
        mov     $__bss_start, %di       // both ends on a word boundary (dos.ld)
        mov     $__bss_end, %cx
        sub     %di, %cx
        shr     $1, %cx
        xor     %ax, %ax
        rep stosw
        mov     $__init_array_start, %si
1:      cmp     $__init_array_end, %si
        jae     2f
        CALL_COMPILED *(%si)
        add     $POINTER_BYTES, %si     // SI is kept by every call
        jmp     1b
2:      CALL_COMPILED main
        mov     $0x4c, %ah
        int     $0x21

        .section .note.GNU-stack, "", @progbits
