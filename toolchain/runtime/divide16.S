// 16-bit division and remainder as LLVM's MSP430 back end calls them: dividend in AX,
// divisor in DX, result in AX. 8-bit division comes here widened to 16.
//
// Signed division truncates toward zero and the remainder takes the dividend's sign.
// It divides the magnitudes with DIV rather than use IDIV: IDIV faults on -32768 / -1,
// and an 8086's IDIV faults on any quotient of -32768 as well.
//
// The C++ never divides by zero, but a division by zero must not reach the processor's
// divide fault, which DOS answers by ending the program: x / 0 gives all ones and
// x % 0 gives x, signed or not.
        .code16
        .arch   i8086

// __mspabi_divu: AX / DX -> AX, and the remainder in DX for __mspabi_remu.
        .section .text.__mspabi_divu, "ax"
        .globl  __mspabi_divu
__mspabi_divu:
        mov     %dx, %cx
        xor     %dx, %dx
        jcxz    1f
        div     %cx
        ret
1:      xchg    %ax, %dx                // remainder: the dividend
        not     %ax                     // quotient: all ones
        ret

// __mspabi_remu: AX % DX -> AX.
        .section .text.__mspabi_remu, "ax"
        .globl  __mspabi_remu
__mspabi_remu:
        call    __mspabi_divu
        mov     %dx, %ax
        ret

// __mspabi_divi: AX / DX -> AX, and the remainder in DX for __mspabi_remi.
        .section .text.__mspabi_divi, "ax"
        .globl  __mspabi_divi
__mspabi_divi:
        mov     %ax, %di                // its sign is the remainder's
        mov     %dx, %bx
        xor     %ax, %bx                // its sign is the quotient's
        mov     %dx, %cx
        test    %cx, %cx
        jns     1f
        neg     %cx
1:      jcxz    4f
        cwd                             // AX = |AX|, as an unsigned word
        xor     %dx, %ax
        sub     %dx, %ax
        xor     %dx, %dx
        div     %cx
        test    %bx, %bx
        jns     2f
        neg     %ax
2:      test    %di, %di
        jns     3f
        neg     %dx
3:      ret
4:      mov     %di, %dx
        mov     $-1, %ax
        ret

// __mspabi_remi: AX % DX -> AX.
        .section .text.__mspabi_remi, "ax"
        .globl  __mspabi_remi
__mspabi_remi:
        call    __mspabi_divi
        mov     %dx, %ax
        ret

        .section .note.GNU-stack, "", @progbits
