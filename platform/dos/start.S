// Program entry of VEDUDAV.EXE. DOS loads the MZ image with CS:IP and SS:SP from its
// header, so SS is already the data segment (see dos.ld) and DS = ES = the program
// segment prefix.
//
// The very first instructions use only the 8086 instruction set: they tell an 8086 or
// an 80286 from a 386 by the FLAGS bits 12 to 15, so that an older processor gets a
// plain message and a clean exit before it meets a 32-bit instruction it cannot run.
        .code16
        .section .startup, "ax"
        .globl _start
_start:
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
        mov     %ss, %ax
        mov     %ax, %ds
        mov     %ax, %es
        movzwl  %sp, %esp               // the high half of ESP is ours to clear
        cld
        mov     $__bss_start, %di       // both ends on a 4-byte boundary (dos.ld)
        mov     $__bss_end, %cx
        sub     %di, %cx
        shr     $2, %cx
        xorl    %eax, %eax
        rep stosl
        xorl    %ebp, %ebp
        movl    $__init_array_start, %esi
1:      cmpl    $__init_array_end, %esi
        jae     2f
        pushl   %esi
        calll   *(%esi)
        popl    %esi
        addl    $4, %esi
        jmp     1b
2:      calll   main
        mov     $0x4c, %ah
        int     $0x21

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

        .section .note.GNU-stack, "", @progbits
