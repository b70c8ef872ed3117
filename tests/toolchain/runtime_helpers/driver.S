// The runtime helpers' test program, a .COM image (CS = DS = ES = SS): calls each helper
// with the registers of each case of cases.py and compares what comes back. Besides the
// result it checks what every helper must keep: SI, BP, __msp_r4 to __msp_r8, the stack
// pointer and a clear direction flag. Prints a line for each case that fails, then
// "cases NNNN failed NNNN" in hex.
        .code16
        .arch   i8086
        .text
        .globl  _start
_start:
        mov     $cases, %si
next:   cmp     $cases_end, %si
        jae     done
        mov     %si, current
        mov     %sp, stack
        mov     $0x5A5A, %bp
        mov     $0x4444, %ax
        mov     $__msp_r4, %di
        mov     $5, %cx
        rep stosw                       // __msp_r4 ... __msp_r8, side by side
        mov     (%si), %di
        shl     %di
        mov     helpers(%di), %di
        mov     %di, target
        mov     8(%si), %ax
        mov     %ax, __msp_r15
        mov     6(%si), %bx
        mov     4(%si), %dx
        mov     2(%si), %ax
        call    *target
        pushf
        pop     %cx
        test    $0x400, %cx             // the direction flag
        jnz     failed
        cmp     stack, %sp
        jne     failed
        cmp     $0x5A5A, %bp
        jne     failed
        cmp     current, %si
        jne     failed
        mov     $__msp_r4, %di
        mov     $5, %cx
        xchg    %ax, %bx
        mov     $0x4444, %ax
        repe scasw
        xchg    %ax, %bx
        jne     failed
        cmp     10(%si), %ax
        jne     failed
        cmpw    $MPYL, (%si)            // the helpers from MPYL to SRAL give DX too
        jb      passed
        cmpw    $SLLI, (%si)
        jae     passed
        cmp     12(%si), %dx
        jne     failed
passed: add     $14, %si
        incw    checked
        jmp     next
failed: cld
        mov     current, %si
        mov     stack, %sp
        incw    failures
        push    %dx
        push    %ax
        mov     $5, %cx                 // the helper's number and its four inputs
1:      lodsw
        push    %cx
        call    hex
        pop     %cx
        loop    1b
        mov     $'>', %dl
        call    character
        pop     %ax
        call    hex
        pop     %ax
        call    hex
        call    line_end
        mov     current, %si
        jmp     passed
done:   mov     $cases_text, %dx
        call    text
        mov     checked, %ax
        call    hex
        mov     $failed_text, %dx
        call    text
        mov     failures, %ax
        call    hex
        call    line_end
        mov     $0x4C00, %ax
        int     $0x21

// hex: AX as four hex digits and a space.
hex:    mov     $4, %cx
1:      push    %cx
        mov     $4, %cl
        rol     %cl, %ax
        pop     %cx
        push    %ax
        and     $15, %al
        add     $'0', %al
        cmp     $'9', %al
        jbe     2f
        add     $7, %al
2:      mov     %al, %dl
        call    character
        pop     %ax
        loop    1b
        mov     $' ', %dl
// character: DL to standard output.
character:
        push    %ax
        mov     $2, %ah
        int     $0x21
        pop     %ax
        ret
line_end:
        mov     $line_end_text, %dx
// text: the "$"-ended text at DX.
text:   mov     $9, %ah
        int     $0x21
        ret

        MPYL = 5
        SLLI = 13
        .data
helpers:
        .word   __mspabi_mpyi, __mspabi_divu, __mspabi_remu, __mspabi_divi, __mspabi_remi
        .word   __mspabi_mpyl, __mspabi_divul, __mspabi_remul, __mspabi_divli, __mspabi_remli
        .word   __mspabi_slll, __mspabi_srll, __mspabi_sral
        .word   __mspabi_slli, __mspabi_srli, __mspabi_srai
cases_text:     .ascii "cases $"
failed_text:    .ascii "failed $"
line_end_text:  .ascii "\r\n$"
        .balign 2
current:        .word 0
stack:          .word 0
target:         .word 0
checked:        .word 0
failures:       .word 0

        .section .note.GNU-stack, "", @progbits
