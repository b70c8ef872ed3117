// Software interrupts and far calls with a full register set, for real_mode.cpp, and a
// short interrupt call for bios_call.h, in the calling convention of
// assembly_convention.h. They give back the caller's flags, DS and ES and what the caller
// keeps. Every register is loaded exactly as the block holds it: what a field's value
// means (a mask on the flags, a stand-in for our own segment) is the caller's business,
// not this file's.
#include "platform/dos/assembly_convention.h"
#include "platform/dos/register_offsets.h"

        .code16
        .arch   i8086
        .text

// The interrupt number in the byte register `from` patched into the INT instruction whose
// number byte is `at`; the near jump after the store makes the processor fetch the
// patched byte rather than a stale copy.
.macro PATCH_INT_NUMBER from, at
        movb    \from, %cs:\at
        jmp     1f
1:
.endm

// void DosInterrupt(real_mode::Registers* regs, uint8_t number)
        .globl  DosInterrupt
DosInterrupt:
        KEEP_FOR_FOREIGN_CODE
        PATCH_INT_NUMBER %dl, .Lint_number
        mov     %ax, %bx                // regs, an offset in our segment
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
        GIVE_BACK_AFTER_FOREIGN_CODE
        RETURN

// void DosFarCall(real_mode::Registers* regs, uint16_t segment, uint16_t offset)
// AX to DX go in; AX, BX and DX come back. The call runs on our own stack, which keeps
// far more than the 256 free bytes an XMS driver may use.
        .globl  DosFarCall
DosFarCall:
        KEEP_FOR_FOREIGN_CODE
        mov     %ax, %si                // regs
        push    %si
        push    %dx                     // the far address, called through SS:BP
        push    ARG3
        mov     %sp, %bp
        movw    REGS_CX(%si), %cx
        movw    REGS_DX(%si), %dx
        movw    REGS_AX(%si), %ax
        movw    REGS_BX(%si), %bx
        lcall   *(%bp)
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
        GIVE_BACK_AFTER_FOREIGN_CODE
        RETURN

// The interrupt whose number byte is `at`, run with interrupts on and every other flag
// clear; BP is the one register it takes no value in.
.macro INTERRUPT at
        mov     $0x0200, %bp            // interrupts on
        push    %bp
        popf
        .byte   0xcd                    // int imm8
\at:
        .byte   0
.endm

// void BiosCall(dos::CallRegisters* regs, uint8_t number)
// The short way for the BIOS and DOS functions that take and give back AX to DX alone:
// those four go in, those four and the flags come back.
        .globl  BiosCall
BiosCall:
        KEEP_FOR_FOREIGN_CODE
        PATCH_INT_NUMBER %dl, .Lbios_number
        mov     %ax, %si                // regs, an offset in our segment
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
        GIVE_BACK_AFTER_FOREIGN_CODE
        RETURN

// void BiosCallOnly(uint8_t number, uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx)
// BiosCall for a function whose answer is not read: AX to DX come from the arguments,
// and nothing comes back.
        .globl  BiosCallOnly
BiosCallOnly:
        FRAME
        KEEP_FOR_FOREIGN_CODE
        PATCH_INT_NUMBER %al, .Lonly_number
        mov     ARG3, %bx
        mov     %dx, %ax
        mov     ARG4, %cx
        mov     ARG5, %dx
        INTERRUPT .Lonly_number
        GIVE_BACK_AFTER_FOREIGN_CODE
        END_FRAME
        RETURN

        .section .note.GNU-stack, "", @progbits
