// 16-bit shifts by a count known only at run time: value in AX, count in DX, result in
// AX. LLVM's MSP430 back end shifts 8- and 16-bit values by a loop of its own; these are
// here for any caller of the EABI's names. The count is taken modulo 16, the same on
// every processor (an 8086 shifts by all of CL, later processors by CL modulo 32).
        .code16
        .arch   i8086

        .section .text.__mspabi_slli, "ax"
        .globl  __mspabi_slli
__mspabi_slli:
        mov     %dx, %cx
        and     $15, %cl
        shl     %cl, %ax
        ret

        .section .text.__mspabi_srli, "ax"
        .globl  __mspabi_srli
__mspabi_srli:
        mov     %dx, %cx
        and     $15, %cl
        shr     %cl, %ax
        ret

        .section .text.__mspabi_srai, "ax"
        .globl  __mspabi_srai
__mspabi_srai:
        mov     %dx, %cx
        and     $15, %cl
        sar     %cl, %ax
        ret

        .section .note.GNU-stack, "", @progbits
