#pragma once
// How the C++ code and this folder's assembly routines call each other: the convention of
// the 16-bit tool chain's translated code (toolchain/README.md). The first four arguments
// in AX, DX, BX and the word __msp_r15, the rest on the stack in 2-byte slots above a near
// return address; the result in AX (an 8-bit one with AH zero); SI, BP and the words
// __msp_r4 to __msp_r8 kept. DS = ES = SS is the data segment and the direction flag is
// clear, on entry and on return. The routines take and give back 8- and 16-bit values only
// (a pointer, a segment, an offset, a count below 64 KB).
// Included by the assembly files alone: C++ declares the routines as plain functions.

// The preprocessor of a 32-bit x86 compiler defines i386 as 1, which would make
// `.arch i386` a directive for no processor.
#undef i386

// The arguments as a routine finds them, by number: the first two are AX and DX, the third
// a register, the fourth and fifth memory words read after FRAME.
#define ARG3 %bx
#define ARG4 __msp_r15
#define ARG5 4(%bp)

// BP saved and pointing at itself, where the stack arguments are found whatever the
// routine pushes after; END_FRAME takes it back once the routine's own pushes are popped.
.macro FRAME
        push    %bp
        mov     %sp, %bp
.endm

.macro END_FRAME
        pop     %bp
.endm

// Back to the caller.
.macro RETURN
        ret
.endm

// A call from assembly into compiled code, and the size of a code pointer in a table of
// them.
#define POINTER_BYTES 2
.macro CALL_COMPILED target
        call    \target
.endm

// Around foreign code (a BIOS, DOS, a driver), which may change any register: what the
// caller keeps, and its flags, DS and ES. A routine that uses FRAME has set it up before.
.macro KEEP_FOR_FOREIGN_CODE
        push    %bp
        push    %si
        pushf
        push    %ds
        push    %es
.endm

.macro GIVE_BACK_AFTER_FOREIGN_CODE
        pop     %es
        pop     %ds
        popf
        pop     %si
        pop     %bp
.endm

