// 32-bit division and remainder as LLVM's MSP430 back end calls them: dividend in DX:AX,
// divisor in __msp_r15:BX, result in DX:AX. The rules of divide16.S hold: truncation
// toward zero, the remainder with the dividend's sign, x / 0 all ones and x % 0 x.
        .code16
        .arch   i8086

// NEGATE_PAIR high, low: the 32-bit value high:low negated.
.macro NEGATE_PAIR high, low
        neg     \high
        neg     \low
        sbb     $0, \high
.endm

// __mspabi_divul: DX:AX / __msp_r15:BX -> quotient DX:AX, remainder CX:DI.
//
// A divisor that fits in 16 bits takes two DIVs, high word first, as long division by
// hand: the first remainder is below the divisor, so the second quotient fits a word.
// A wider divisor leaves a quotient below 65536, and the dividend's high word is below
// the divisor, so a shift-subtract loop starts with that word as the remainder and
// brings in only the low word's 16 bits.
        .section .text.__mspabi_divul, "ax"
        .globl  __mspabi_divul
__mspabi_divul:
        cmpw    $0, __msp_r15
        jne     2f
        test    %bx, %bx
        jz      1f
        mov     %ax, %cx
        mov     %dx, %ax
        xor     %dx, %dx
        div     %bx                     // high word: quotient AX, remainder DX
        xchg    %ax, %cx
        div     %bx                     // low word, under the high word's remainder
        mov     %dx, %di
        mov     %cx, %dx
        xor     %cx, %cx
        ret
1:      mov     %ax, %di                // by zero
        mov     %dx, %cx
        mov     $-1, %ax
        cwd
        ret
2:      mov     %dx, %di                // remainder CX:DI, below the divisor
        xor     %cx, %cx
        mov     $16, %dx
3:      shl     %ax                     // the dividend's next bit into the remainder;
        rcl     %di                     // AX's low bit is free for the quotient's
        rcl     %cx
        jc      4f                      // a 33-bit remainder exceeds any divisor
        cmp     __msp_r15, %cx
        jb      5f
        ja      4f
        cmp     %bx, %di
        jb      5f
4:      sub     %bx, %di
        sbb     __msp_r15, %cx
        inc     %ax
5:      dec     %dx
        jnz     3b
        ret                             // DX is zero: the quotient's high word

// __mspabi_remul: DX:AX % __msp_r15:BX -> DX:AX.
        .section .text.__mspabi_remul, "ax"
        .globl  __mspabi_remul
__mspabi_remul:
        call    __mspabi_divul
        mov     %di, %ax
        mov     %cx, %dx
        ret

// __mspabi_divli: DX:AX / __msp_r15:BX -> quotient DX:AX, remainder CX:DI, the unsigned
// division of the magnitudes with the signs put back.
        .section .text.__mspabi_divli, "ax"
        .globl  __mspabi_divli
__mspabi_divli:
        mov     __msp_r15, %cx
        mov     %cx, %di
        or      %bx, %di
        jnz     1f
        jmp     __mspabi_divul          // by zero: all ones and the dividend, as given
1:      push    %dx                     // its sign is the remainder's
        xor     %dx, %cx
        push    %cx                     // its sign is the quotient's
        test    %dx, %dx
        jns     2f
        NEGATE_PAIR %dx, %ax
2:      mov     __msp_r15, %cx
        test    %cx, %cx
        jns     3f
        NEGATE_PAIR %cx, %bx
        mov     %cx, __msp_r15
3:      call    __mspabi_divul
        pop     %bx
        test    %bx, %bx
        jns     4f
        NEGATE_PAIR %dx, %ax
4:      pop     %bx
        test    %bx, %bx
        jns     5f
        NEGATE_PAIR %cx, %di
5:      ret

// __mspabi_remli: DX:AX % __msp_r15:BX -> DX:AX.
        .section .text.__mspabi_remli, "ax"
        .globl  __mspabi_remli
__mspabi_remli:
        call    __mspabi_divli
        mov     %di, %ax
        mov     %cx, %dx
        ret

        .section .note.GNU-stack, "", @progbits
