// The MSP430 registers that have no 8086 register of their own (toolchain/README.md):
// one word each in the data segment, zeroed at start like any other .bss, and __msp_t,
// a scratch word for the translator's longer sequences.
        .code16
        .arch   i8086
        .section .bss.__msp_registers, "aw", @nobits
        .balign 2
        .globl  __msp_r4, __msp_r5, __msp_r6, __msp_r7, __msp_r8, __msp_r11, __msp_r15
        .globl  __msp_t
__msp_r4:  .skip 2
__msp_r5:  .skip 2
__msp_r6:  .skip 2
__msp_r7:  .skip 2
__msp_r8:  .skip 2
__msp_r11: .skip 2
__msp_r15: .skip 2
__msp_t:   .skip 2

        .section .note.GNU-stack, "", @progbits
