// CLOCK.COM: emulated time, read from the timer inside the emulator.
//   CLOCK I   switches PIT channel 0 to mode 2 (rate generator, divisor 65536), takes the
//             first reading and stays resident in front of the keyboard BIOS and DOS;
//             each blocking keystroke read (int 16h function 00h or 10h) and each end of
//             a program (int 21h function 4Ch) takes one more
//   CLOCK     takes a last reading and prints every reading of the resident copy, one a
//             line, as "TTTTTTTT CCCC P" in hex: the BIOS tick count (0040h:006Ch), the
//             latched count of channel 0 and whether IRQ 0 was pending (exit status 1
//             when no resident CLOCK answers)
// In mode 2 the count falls by one per timer clock (0.838 us) over the whole tick, from
// 65536 (read as 0) to 1, so ticks * 65536 + (65536 - count) is the time in clocks. The
// BIOS's own mode 3 counts down by twos twice per tick and cannot be read unambiguously.
// A count that wrapped after the last tick was counted shows as IRQ 0 still pending with
// a count near the top; the reader adds that tick. Readings stop after SLOTS.
// The resident copy answers int 16h AX = 434Ch with AX = 4C43h and ES = its segment,
// taking a reading first.
#include "../tests/e2e/dos/resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Linstall

        .set    SLOTS, 40
        .set    SLOT_BYTES, 8           // ticks (4), count (2), pending (1), unused (1)
        .set    IDENTIFY, 0x434c
        .set    IDENTIFIED, 0x4c43

.Lprevious:
        .word   0, 0
.Lprevious_dos:
        .word   0, 0
.Ltaken:
        .word   0

.Lkeyboard_handler:
        cmp     $IDENTIFY, %ax
        je      .Lidentify
        cmp     $0x10, %ah
        je      .Lread_key
        test    %ah, %ah
        jne     .Lchain
.Lread_key:
        call    .Ltake
.Lchain:
        ljmp    *%cs:.Lprevious
.Lidentify:
        call    .Ltake
        mov     $IDENTIFIED, %ax
        push    %cs
        pop     %es
        iret

.Ldos_handler:
        cmp     $0x4c, %ah
        jne     1f
        call    .Ltake
1:      ljmp    *%cs:.Lprevious_dos

// One reading into the next free slot; every register is kept. The tick count, the
// latched count and the request register are read with interrupts off, in that order.
.Ltake:
        push    %ax
        push    %bx
        push    %ds
        mov     %cs:.Ltaken, %bx
        cmp     $SLOTS, %bx
        jae     1f
        incw    %cs:.Ltaken
        shl     %bx
        shl     %bx
        shl     %bx
        add     $.Lslots, %bx
        pushf
        cli
        mov     $0x40, %ax
        mov     %ax, %ds
        mov     0x6c, %ax
        mov     %ax, %cs:(%bx)
        mov     0x6e, %ax
        mov     %ax, %cs:2(%bx)
        mov     $0x00, %al              // latch channel 0
        out     %al, $0x43
        in      $0x40, %al
        mov     %al, %cs:4(%bx)
        in      $0x40, %al
        mov     %al, %cs:5(%bx)
        mov     $0x0a, %al              // OCW3: the next read gives the request register
        out     %al, $0x20
        in      $0x20, %al
        and     $0x01, %al              // IRQ 0
        mov     %al, %cs:6(%bx)
        popf
1:      pop     %ds
        pop     %bx
        pop     %ax
        ret

.Lslots:
        .fill   SLOTS * SLOT_BYTES, 1, 0
.Lresident_end:

.Linstall:
        mov     $0x81, %si
1:      lodsb
        cmp     $' ', %al
        je      1b
        or      $0x20, %al
        cmp     $'i', %al
        jne     .Lprint
        cli
        mov     $0x34, %al              // channel 0, low then high byte, mode 2, binary
        out     %al, $0x43
        xor     %al, %al                // divisor 0: 65536
        out     %al, $0x40
        out     %al, $0x40
        sti
        HOOK_VECTOR 0x16, .Lkeyboard_handler, .Lprevious
        HOOK_VECTOR 0x21, .Ldos_handler, .Lprevious_dos
        call    .Ltake
        STAY_RESIDENT .Lresident_end

.Lprint:
        mov     $IDENTIFY, %ax
        int     $0x16
        cmp     $IDENTIFIED, %ax
        je      2f
        mov     $0x4c01, %ax
        int     $0x21
2:      mov     %es:.Ltaken, %bp
        mov     $.Lslots, %si
.Lline:
        test    %bp, %bp
        jz      .Ldone
        mov     %es:2(%si), %bx
        call    .Lword
        mov     %es:(%si), %bx
        call    .Lword
        mov     $' ', %dl
        call    .Lchar
        mov     %es:4(%si), %bx
        call    .Lword
        mov     $' ', %dl
        call    .Lchar
        mov     %es:6(%si), %dl
        add     $'0', %dl
        call    .Lchar
        mov     $'\r', %dl
        call    .Lchar
        mov     $'\n', %dl
        call    .Lchar
        add     $SLOT_BYTES, %si
        dec     %bp
        jmp     .Lline
.Ldone:
        mov     $0x4c00, %ax
        int     $0x21

// BX as four hex digits, high nibble first.
.Lword:
        mov     $4, %cx
.Lnibble:
        rol     %bx
        rol     %bx
        rol     %bx
        rol     %bx
        mov     %bl, %dl
        and     $0x0f, %dl
        add     $'0', %dl
        cmp     $'9', %dl
        jbe     .Ldigit
        add     $('A' - '9' - 1), %dl
.Ldigit:
        call    .Lchar
        loop    .Lnibble
        ret

// DL to standard output (int 21h function 02h).
.Lchar:
        mov     $0x02, %ah
        int     $0x21
        ret

        .section .note.GNU-stack, "", @progbits
