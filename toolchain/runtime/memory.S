// The C library's memory and string routines that compiled code calls, with the string
// instructions: arguments in AX, DX, BX, the result in AX as C defines it. DS = ES = SS,
// so DS:SI and ES:DI reach the same data; the direction flag is clear on entry and is
// left clear. SI is the caller's and is kept.
        .code16
        .arch   i8086

// memcpy(dst AX, src DX, n BX) -> dst: a word at a time, and the odd byte last.
        .section .text.memcpy, "ax"
        .globl  memcpy
memcpy:
        push    %si
        mov     %ax, %di
        mov     %dx, %si
        mov     %bx, %cx
        shr     %cx
        rep movsw                       // keeps the flags: CF is n's low bit
        jnc     1f
        movsb
1:      pop     %si
        ret

// memmove(dst AX, src DX, n BX) -> dst: forward when dst is at or below src, otherwise
// backward from the end, the odd last byte first and then the words.
        .section .text.memmove, "ax"
        .globl  memmove
memmove:
        cmp     %dx, %ax
        ja      1f
        jmp     memcpy
1:      push    %si
        mov     %ax, %di
        mov     %dx, %si
        mov     %bx, %cx
        add     %cx, %si
        dec     %si
        add     %cx, %di
        dec     %di
        std
        shr     %cx
        jnc     2f
        movsb
2:      dec     %si                     // a word's first byte
        dec     %di
        rep movsw
        cld
        pop     %si
        ret

// memset(dst AX, c DX, n BX) -> dst.
        .section .text.memset, "ax"
        .globl  memset
memset:
        mov     %ax, %di
        mov     %bx, %cx
        mov     %ax, %bx
        mov     %dl, %al
        mov     %al, %ah
        shr     %cx
        rep stosw
        jnc     1f
        stosb
1:      mov     %bx, %ax
        ret

// memcmp(a AX, b DX, n BX) -> below, at or above zero as a's first differing byte is
// below or above b's, the bytes taken unsigned.
        .section .text.memcmp, "ax"
        .globl  memcmp
memcmp:
        push    %si
        mov     %ax, %si
        mov     %dx, %di
        mov     %bx, %cx
        xor     %ax, %ax                // equal, also when n is zero and nothing compares
        repe cmpsb
        je      1f
        sbb     %ax, %ax                // -1 where a's byte is below b's, else 0
        or      $1, %al                 // -1 or 1
1:      pop     %si
        ret

// memchr(s AX, c DX, n BX) -> the first byte of the n equal to c as an unsigned char,
// or null.
        .section .text.memchr, "ax"
        .globl  memchr
memchr:
        mov     %ax, %di
        mov     %bx, %cx
        mov     %dl, %al
        jcxz    1f
        repne scasb
        jne     1f
        lea     -1(%di), %ax
        ret
1:      xor     %ax, %ax
        ret

// strlen(s AX) -> the bytes before the first zero.
        .section .text.strlen, "ax"
        .globl  strlen
strlen:
        mov     %ax, %di
        xor     %al, %al
        mov     $-1, %cx
        repne scasb
        not     %cx                     // the bytes scanned, the zero among them
        dec     %cx
        mov     %cx, %ax
        ret

        .section .note.GNU-stack, "", @progbits
