// 32-bit shifts by a count known only at run time, as LLVM's MSP430 back end calls them:
// value in DX:AX, count in BX, result in DX:AX. The count is taken modulo 32. A count of
// 16 or more moves a whole word first; the rest goes one bit a step through the carry.
        .code16
        .arch   i8086

        .section .text.__mspabi_slll, "ax"
        .globl  __mspabi_slll
__mspabi_slll:
        mov     %bx, %cx
        and     $31, %cx
        cmp     $16, %cl
        jb      1f
        mov     %ax, %dx
        xor     %ax, %ax
        sub     $16, %cl
1:      jcxz    3f
2:      shl     %ax
        rcl     %dx
        loop    2b
3:      ret

        .section .text.__mspabi_srll, "ax"
        .globl  __mspabi_srll
__mspabi_srll:
        mov     %bx, %cx
        and     $31, %cx
        cmp     $16, %cl
        jb      1f
        mov     %dx, %ax
        xor     %dx, %dx
        sub     $16, %cl
1:      jcxz    3f
2:      shr     %dx
        rcr     %ax
        loop    2b
3:      ret

        .section .text.__mspabi_sral, "ax"
        .globl  __mspabi_sral
__mspabi_sral:
        mov     %bx, %cx
        and     $31, %cx
        cmp     $16, %cl
        jb      1f
        mov     %dx, %ax
        cwd
        sub     $16, %cl
1:      jcxz    3f
2:      sar     %dx
        rcr     %ax
        loop    2b
3:      ret

        .section .note.GNU-stack, "", @progbits
