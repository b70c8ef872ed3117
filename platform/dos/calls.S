// Software interrupts and far calls with a full register set, for real_mode.cpp, and a
// short interrupt call for bios_call.cpp. The routines follow the compiler's 32-bit
// calling convention (arguments on the stack, EBX, ESI, EDI and EBP kept) and give back
// the caller's flags, DS and ES. Every register is loaded exactly as the block holds it:
// what a field's value means (a mask on the flags, a stand-in for our own segment) is the
// caller's business, not this file's.
#include "platform/dos/register_offsets.h"

        .code16
        .text

// The interrupt number at `from` patched into the INT instruction whose number byte is
// `at`; the near jump after the store makes the processor fetch the patched byte rather
// than a stale copy.
.macro PATCH_INT_NUMBER from, at
        movb    \from, %al
        movb    %al, %cs:\at
        jmp     1f
1:
.endm

// void DosInterrupt(real_mode::Registers* regs, uint32_t number)
        .globl  DosInterrupt
DosInterrupt:
        pushl   %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        pushfl
        push    %ds
        push    %es
        PATCH_INT_NUMBER 32(%esp), .Lint_number  // 24 bytes pushed, the return address, regs
        movl    28(%esp), %ebx          // regs, an offset in our segment
        push    %bx                     // found again through SS:SP after the interrupt
        pushw   REGS_FLAGS(%bx)         // loaded last, so that only the INT runs on them
        pushw   REGS_DS(%bx)            // loaded after the block has been read
        movw    REGS_ES(%bx), %es
        movw    REGS_CX(%bx), %cx
        movw    REGS_DX(%bx), %dx
        movw    REGS_BP(%bx), %bp
        movw    REGS_SI(%bx), %si
        movw    REGS_DI(%bx), %di
        movw    REGS_AX(%bx), %ax
        movw    REGS_BX(%bx), %bx
        pop     %ds
        popf
        .byte   0xcd                    // int imm8
.Lint_number:
        .byte   0
        push    %es
        push    %ds
        pushf
        push    %di
        push    %si
        push    %bp
        push    %dx
        push    %cx
        push    %bx
        push    %ax
        movzwl  %sp, %esp               // a handler may have left the high half changed
        mov     %ss, %ax                // our stack segment is our data segment
        mov     %ax, %ds
        mov     %sp, %bx
        movw    REGS_SIZE(%bx), %bx     // regs, pushed before the ten registers
        popw    REGS_AX(%bx)
        popw    REGS_BX(%bx)
        popw    REGS_CX(%bx)
        popw    REGS_DX(%bx)
        popw    REGS_BP(%bx)
        popw    REGS_SI(%bx)
        popw    REGS_DI(%bx)
        popw    REGS_FLAGS(%bx)
        popw    REGS_DS(%bx)
        popw    REGS_ES(%bx)
        add     $2, %sp
        pop     %es
        pop     %ds
        popfl
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        retl

// void DosFarCall(uint32_t entry /* segment << 16 | offset */, real_mode::Registers* regs)
// AX to DX go in; AX, BX and DX come back. The call runs on our own stack, which keeps
// far more than the 256 free bytes an XMS driver may use.
        .globl  DosFarCall
DosFarCall:
        pushl   %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        pushfl
        push    %ds
        push    %es
        movl    28(%esp), %eax          // entry: offset in the low word, segment in the high
        movl    32(%esp), %ebx          // regs
        push    %bx
        pushl   %eax                    // the far address, called through SS:BP
        mov     %sp, %bp
        movw    REGS_CX(%bx), %cx
        movw    REGS_DX(%bx), %dx
        movw    REGS_AX(%bx), %ax
        movw    REGS_BX(%bx), %bx
        lcallw  *(%bp)
        movzwl  %sp, %esp
        add     $4, %sp
        mov     %ss, %bp
        mov     %bp, %ds
        mov     %sp, %bp
        push    %bx
        movw    (%bp), %bx              // regs
        movw    %ax, REGS_AX(%bx)
        popw    REGS_BX(%bx)
        movw    %dx, REGS_DX(%bx)
        add     $2, %sp
        pop     %es
        pop     %ds
        popfl
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        retl

// BiosCall's and BiosCallOnly's frame: every register, the flags, DS and ES kept (40
// bytes pushed above the return address) and given back.
.macro KEEP_ALL
        pushal                          // 32 bytes
        pushfl
        push    %ds
        push    %es
.endm

.macro GIVE_BACK_ALL
        pop     %es
        pop     %ds
        popfl
        popal
        retl
.endm

// The interrupt whose number byte is `at`, run with interrupts on and every other flag
// clear.
.macro INTERRUPT at
        pushw   $0x0200                 // interrupts on
        popf
        .byte   0xcd                    // int imm8
\at:
        .byte   0
        movzwl  %sp, %esp               // a handler may have left the high half changed
.endm

// void BiosCall(dos::CallRegisters* regs, uint32_t number)
// The short way for the BIOS and DOS functions that take and give back AX to DX alone:
// those four go in, those four and the flags come back, and every other register, DS,
// ES and the caller's flags are kept.
        .globl  BiosCall
BiosCall:
        KEEP_ALL
        PATCH_INT_NUMBER 48(%esp), .Lbios_number  // 40 bytes pushed, the return address, regs
        movl    44(%esp), %esi          // regs, an offset in our segment
        push    %si                     // found again through SS:SP after the interrupt
        movw    (%si), %ax
        movw    2(%si), %bx
        movw    4(%si), %cx
        movw    6(%si), %dx
        INTERRUPT .Lbios_number
        pushf
        mov     %sp, %bp
        movw    2(%bp), %si             // regs, through SS, our data segment
        movw    %ax, %ss:(%si)
        movw    %bx, %ss:2(%si)
        movw    %cx, %ss:4(%si)
        movw    %dx, %ss:6(%si)
        popw    %ss:8(%si)
        add     $2, %sp
        GIVE_BACK_ALL

// void BiosCallOnly(uint32_t number, uint32_t ax, uint32_t bx, uint32_t cx, uint32_t dx)
// BiosCall for a function whose answer is not read: AX to DX come from the arguments,
// and nothing comes back.
        .globl  BiosCallOnly
BiosCallOnly:
        KEEP_ALL
        PATCH_INT_NUMBER 44(%esp), .Lonly_number  // 40 bytes pushed, the return address
        movw    48(%esp), %ax
        movw    52(%esp), %bx
        movw    56(%esp), %cx
        movw    60(%esp), %dx
        INTERRUPT .Lonly_number
        GIVE_BACK_ALL

        .section .note.GNU-stack, "", @progbits
