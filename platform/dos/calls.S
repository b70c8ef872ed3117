// Software interrupts and far calls with a full register set, for real_mode.cpp.
// Both routines follow the compiler's 32-bit calling convention (arguments on the stack,
// EBX, ESI, EDI and EBP kept) and give back the caller's flags, DS and ES.
//
// Register block layout (real_mode::Registers): AX BX CX DX BP SI DI Flags DS ES at
// offsets 0, 2, ... 18.
        .code16
        .text

// void DosInterrupt(real_mode::Registers* regs, uint32_t number, uint32_t own_segment)
// The number is patched into the INT instruction below; the near jump after the store
// makes the processor fetch the patched byte rather than a stale copy.
        .globl  DosInterrupt
DosInterrupt:
        pushl   %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        pushfl
        push    %ds
        push    %es
        movb    32(%esp), %al           // number (24 bytes pushed, the return address, regs)
        movb    %al, %cs:.Lint_number
        jmp     .Lpatched
.Lpatched:
        movl    28(%esp), %ebx          // regs, an offset in our segment
        push    %bx                     // found again through SS:SP after the interrupt
        movw    14(%bx), %ax
        andw    $0x0fd5, %ax            // only CF PF AF ZF SF TF IF DF OF are taken
        push    %ax
        movw    16(%bx), %ax            // DS: FFFFh keeps our own segment
        cmpw    $0xffff, %ax
        jne     1f
        mov     %ds, %ax
1:      push    %ax
        movw    18(%bx), %ax            // ES: FFFFh means our own segment
        cmpw    $0xffff, %ax
        jne     2f
        mov     %ds, %ax
2:      mov     %ax, %es
        movw    4(%bx), %cx
        movw    6(%bx), %dx
        movw    8(%bx), %bp
        movw    10(%bx), %si
        movw    12(%bx), %di
        movw    0(%bx), %ax
        movw    2(%bx), %bx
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
        movw    20(%bx), %bx            // regs
        popw    0(%bx)
        popw    2(%bx)
        popw    4(%bx)
        popw    6(%bx)
        popw    8(%bx)
        popw    10(%bx)
        popw    12(%bx)
        popw    14(%bx)
        popw    16(%bx)
        popw    18(%bx)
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
        movw    4(%bx), %cx
        movw    6(%bx), %dx
        movw    0(%bx), %ax
        movw    2(%bx), %bx
        lcallw  *(%bp)
        movzwl  %sp, %esp
        add     $4, %sp
        mov     %ss, %bp
        mov     %bp, %ds
        mov     %sp, %bp
        push    %bx
        movw    (%bp), %bx              // regs
        movw    %ax, 0(%bx)
        popw    2(%bx)
        movw    %dx, 6(%bx)
        add     $2, %sp
        pop     %es
        pop     %ds
        popfl
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        retl

        .section .note.GNU-stack, "", @progbits
