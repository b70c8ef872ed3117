#pragma once
// How the C++ code and this folder's assembly routines call each other. VEDUDAV.EXE is
// built two ways from the same files, and each routine is written once for both:
// - the 386 build (g++ -m16): the first three arguments in EAX, EDX and ECX, the rest
//   on the stack in 4-byte slots above the 4-byte return address of a CALLL; the
//   result in EAX; EBX, ESI, EDI and EBP kept.
// - the 8086 build (VEDUDAV_I8086, the convention of toolchain/README.md): the first four
//   in AX, DX, BX and the word __msp_r15, the rest on the stack in 2-byte slots above a
//   near return address; the result in AX (an 8-bit one with AH zero); SI, BP and the
//   words __msp_r4 to __msp_r8 kept.
// In both DS = ES = SS is the data segment and the direction flag is clear, on entry and
// on return. The routines take and give back 8- and 16-bit values only (a pointer, a
// segment, an offset, a count below 64 KB), which the 386 build holds in the low half of
// a 32-bit register with the high half zero: 16-bit instructions leave the high halves as
// they are, so a routine returns a pointer it was given in its first argument whole by
// leaving AX unchanged.

#ifndef __ASSEMBLER__

// The declaration of a routine of this folder's assembly files.
#ifdef VEDUDAV_I8086
#define VEDUDAV_ASM_ROUTINE
#else
#define VEDUDAV_ASM_ROUTINE [[gnu::regparm(3)]]
#endif

#else  // __ASSEMBLER__

// The preprocessor of a 32-bit x86 compiler defines i386 as 1, which would make
// `.arch i386` a directive for no processor.
#undef i386

// The arguments as a routine finds them, by number: the first two are AX and DX in both
// builds, the third a register, the fourth and fifth memory words read after FRAME.
#ifdef VEDUDAV_I8086
#define ARG3 %bx
#define ARG4 __msp_r15
#define ARG5 4(%bp)
#else
#define ARG3 %cx
#define ARG4 6(%bp)
#define ARG5 10(%bp)
#endif

// BP saved and pointing at itself, where the stack arguments are found whatever the
// routine pushes after; END_FRAME takes it back once the routine's own pushes are popped.
.macro FRAME
        push    %bp
        mov     %sp, %bp
.endm

.macro END_FRAME
        pop     %bp
.endm

// Back to the caller. A CALLL's return address is the 4-byte EIP of a return point in the
// first 64 KB, whose high word is zero: RET 2 takes the low word as IP and drops the
// high one, as RETL would.
.macro RETURN
#ifdef VEDUDAV_I8086
        ret
#else
        ret     $2
#endif
.endm

// A call from assembly into compiled code, and the size of a code pointer in a table of
// them. The 386 build's code returns to a 4-byte address: a zero high word is pushed
// under the near call's own. CX is lost.
#ifdef VEDUDAV_I8086
#define POINTER_BYTES 2
.macro CALL_COMPILED target
        call    \target
.endm
#else
#define POINTER_BYTES 4
.macro CALL_COMPILED target
        xor     %cx, %cx
        push    %cx
        call    \target
.endm
#endif

// The 386 build's compiled code addresses its stack through all of ESP, whose high half
// DOS, a BIOS or a driver may leave set, and keeps 32-bit values in EBX, ESI, EDI and
// EBP, whose high halves a BIOS written for a 386 may change. These macros hold the only
// 32-bit instructions of the folder outside the 386 processor test, for the 386 build
// alone: they go with it.
.macro HIGH_HALF_OF_ESP_CLEARED
#ifndef VEDUDAV_I8086
        .arch   i386
        movzwl  %sp, %esp
        .arch   i8086
#endif
.endm

// Around foreign code, which may change any register: what the caller keeps is pushed
// whole, and the caller's flags, DS and ES. A routine that uses FRAME has set it up
// before.
.macro KEEP_FOR_FOREIGN_CODE
#ifdef VEDUDAV_I8086
        push    %bp
        push    %si
#else
        .arch   i386
        pushl   %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        .arch   i8086
#endif
        pushf
        push    %ds
        push    %es
.endm

.macro GIVE_BACK_AFTER_FOREIGN_CODE
        pop     %es
        pop     %ds
        popf
#ifdef VEDUDAV_I8086
        pop     %si
        pop     %bp
#else
        .arch   i386
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        .arch   i8086
#endif
        HIGH_HALF_OF_ESP_CLEARED
.endm

#endif  // __ASSEMBLER__
