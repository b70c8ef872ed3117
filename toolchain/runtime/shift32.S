// 32-bit shifts by a count known only at run time, as LLVM's MSP430 back end calls them:
// value in DX:AX, count in BX, result in DX:AX. The count is taken modulo 32. A count of
// 16 or more moves a whole word first; the rest goes one bit a step through the carry.
        .code16
        .arch   i8086

// SHIFT32 name, whole, fill, first, second: the routine `name`, whose whole-word move is
// `mov whole` with `fill` clearing or sign-filling the word left, and whose one-bit step
// is `first` then `second`, the word the bits leave and the one they carry into.
.macro SHIFT32 name, whole, fill, first, second
        .section .text.\name, "ax"
        .globl  \name
\name:
        mov     %bx, %cx
        and     $31, %cx
        cmp     $16, %cl
        jb      1f
        mov     \whole
        \fill
        sub     $16, %cl
1:      jcxz    3f
2:      \first
        \second
        loop    2b
3:      ret
.endm

        SHIFT32 __mspabi_slll, "%ax, %dx", "xor %ax, %ax", "shl %ax", "rcl %dx"
        SHIFT32 __mspabi_srll, "%dx, %ax", "xor %dx, %dx", "shr %dx", "rcr %ax"
        SHIFT32 __mspabi_sral, "%dx, %ax", "cwd", "sar %dx", "rcr %ax"

        .section .note.GNU-stack, "", @progbits
