// Multiplication as LLVM's MSP430 back end calls it: the low half of the product, which
// is the same for signed and unsigned operands. 8-bit products come here widened to 16.
        .code16
        .arch   i8086

// __mspabi_mpyi: AX * DX -> AX.
        .section .text.__mspabi_mpyi, "ax"
        .globl  __mspabi_mpyi
__mspabi_mpyi:
        mul     %dx
        ret

// __mspabi_mpyl: DX:AX * __msp_r15:BX -> DX:AX. Of the four 16-bit partial products the
// high one falls wholly above bit 31, and the two cross ones count only by their low words.
        .section .text.__mspabi_mpyl, "ax"
        .globl  __mspabi_mpyl
__mspabi_mpyl:
        mov     %ax, %di                // a low
        mov     %dx, %cx                // a high
        mov     %bx, %ax
        mul     %cx                     // b low * a high
        mov     %ax, %cx
        mov     __msp_r15, %ax
        mul     %di                     // b high * a low
        add     %ax, %cx
        mov     %di, %ax
        mul     %bx                     // a low * b low, in full
        add     %cx, %dx
        ret

        .section .note.GNU-stack, "", @progbits
