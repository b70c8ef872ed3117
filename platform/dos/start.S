// Program entry of VEDUDAV.EXE. DOS loads the MZ image with CS:IP and SS:SP from its
// header, so SS is already the data segment (see dos.ld) and DS = ES = the program
// segment prefix. The start sets DS and ES to the data segment, clears the zeroed data,
// runs the constructors of objects with static lifetime, calls main and ends the process
// with main's result as its status, in the calling convention of assembly_convention.h.
//
// The 8086 build runs on every processor: the processor test tells the user what a
// machine lacks. The 386 build first tells an 8086 or an 80286 from a 386 by the FLAGS
// bits 12 to 15, so that an older processor gets a plain message and a clean exit before
// it meets a 32-bit instruction it cannot run.
#include "platform/dos/assembly_convention.h"

        .code16
        .arch   i8086
        .section .startup, "ax"
        .globl _start
_start:
#ifndef VEDUDAV_I8086
        pushf
        pop     %ax
        mov     %ax, %cx                // the flags DOS handed over, restored below
        and     $0x0fff, %ax            // an 8086 keeps bits 12-15 set whatever is written
        push    %ax
        popf
        pushf
        pop     %ax
        and     $0xf000, %ax
        cmp     $0xf000, %ax
        je      .Lbelow_386
        mov     $0xf000, %ax            // an 80286 in real mode keeps bits 12-15 clear
        push    %ax
        popf
        pushf
        pop     %ax
        push    %cx
        popf
        test    $0xf000, %ax
        jz      .Lbelow_386

        // From here on the processor is a 386 or later.
        .globl  dos_start_386
dos_start_386:
        HIGH_HALF_OF_ESP_CLEARED
#endif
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

#ifndef VEDUDAV_I8086
        .globl  dos_below_386
dos_below_386:
.Lbelow_386:
        push    %cx
        popf
        push    %cs
        pop     %ds
        mov     $below_386_text, %dx
        mov     $0x09, %ah
        int     $0x21
        mov     $0x4c00, %ax
        int     $0x21
        .globl  dos_below_386_end
dos_below_386_end:

below_386_text:
        .ascii  "VEDUDAV needs an 80386 or later processor.\r\n$"
#endif

        .section .note.GNU-stack, "", @progbits
