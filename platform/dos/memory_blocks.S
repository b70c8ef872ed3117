// The block moves, fills and searches that the compiler may call on its own in a
// freestanding build (runtime.cpp has the rest), in the calling convention of
// assembly_convention.h: by string instructions, a word a step and the odd byte last,
// since a byte loop costs a processor several instructions a byte. ES is the data
// segment, as everywhere outside the routines that move text memory, and a count never
// reaches 64 KB. Each keeps AX, its first argument, unless it returns something else.
#include "platform/dos/assembly_convention.h"

        .code16
        .arch   i8086
        .text

// void* memcpy(void* destination, const void* source, size_t count)
        .globl  memcpy
memcpy:
        push    %si
        push    %di
        mov     ARG3, %cx
        mov     %ax, %di
        mov     %dx, %si
        cld
        shr     $1, %cx
        rep movsw
        adc     %cx, %cx
        rep movsb
        pop     %di
        pop     %si
        RETURN

// void* memmove(void* destination, const void* source, size_t count)
// Overlapping from below, backwards from the last byte.
        .globl  memmove
memmove:
        cmp     %dx, %ax
        jbe     memcpy
        push    %si
        push    %di
        mov     ARG3, %cx
        mov     %ax, %di
        add     %cx, %di
        dec     %di
        mov     %dx, %si
        add     %cx, %si
        dec     %si
        std
        rep movsb
        cld
        pop     %di
        pop     %si
        RETURN

// void* memset(void* destination, int value, size_t count)
        .globl  memset
memset:
        push    %di
        push    %ax
        mov     ARG3, %cx
        mov     %ax, %di
        mov     %dl, %al
        mov     %dl, %ah
        cld
        shr     $1, %cx
        rep stosw
        adc     %cx, %cx
        rep stosb
        pop     %ax
        pop     %di
        RETURN

// void* memchr(const void* text, int value, size_t count)
// One string instruction looks: each character it passes is one step of the processor.
        .globl  memchr
memchr:
        mov     ARG3, %cx
        jcxz    .Lnot_found
        push    %di
        mov     %ax, %di
        mov     %dl, %al
        cld
        repne scasb
        lea     -1(%di), %ax
        pop     %di
        je      .Lfound
.Lnot_found:
        xor     %ax, %ax
.Lfound:
        RETURN

        .section .note.GNU-stack, "", @progbits
