// The processor's own instructions that C++ has no words for: the flags register, the I/O
// ports and the halt until an interrupt, for processor.h, in the calling convention of
// assembly_convention.h.
#include "platform/dos/assembly_convention.h"
#include "platform/dos/bios_data_area.h"

        .code16
        .arch   i8086
        .text

// uint16_t ReadFlags()
        .globl  ReadFlags
ReadFlags:
        pushf
        pop     %ax
        RETURN

// void WriteFlags(uint16_t flags)
        .globl  WriteFlags
WriteFlags:
        push    %ax
        popf
        RETURN

// void WritePort(uint8_t value, uint16_t port)
        .globl  WritePort
WritePort:
        out     %al, %dx
        RETURN

// uint8_t ReadPort(uint16_t port)
        .globl  ReadPort
ReadPort:
        mov     %ax, %dx
        in      %dx, %al
        mov     $0, %ah
        RETURN

// void HaltUntilInterrupt()
// Halts unless a keystroke waits in the BIOS keyboard buffer. The look and the HLT run
// with interrupts off, and STI takes effect only after the instruction that follows it,
// so a keystroke that comes in after the look still wakes the processor at once.
        .globl  HaltUntilInterrupt
HaltUntilInterrupt:
        cli
        push    %ds
        mov     $BIOS_DATA_SEGMENT, %ax
        mov     %ax, %ds
        mov     BIOS_KEYBOARD_BUFFER_HEAD, %ax
        cmp     BIOS_KEYBOARD_BUFFER_TAIL, %ax
        pop     %ds
        jne     1f
        sti
        hlt
1:      sti
        RETURN

        .section .note.GNU-stack, "", @progbits
