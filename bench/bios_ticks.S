// TICKS.COM: prints the BIOS tick count (the dword at 0040h:006Ch, one tick every
// 65536 timer clocks, about 54.9 ms) as eight hex digits and CR LF. The timer
// interrupt counts emulated time, so two readings give the time a DOSBox session
// spent between them on its own clock, whatever the host did meanwhile.
        .code16
        .text
        .globl _start
_start:
        mov     $0x40, %ax
        mov     %ax, %es
        cli                             // both halves from the same tick
        mov     %es:0x6c, %si
        mov     %es:0x6e, %di
        sti
        mov     %di, %bx
        call    .Lword
        mov     %si, %bx
        call    .Lword
        mov     $'\r', %dl
        call    .Lchar
        mov     $'\n', %dl
        call    .Lchar
        mov     $0x4c00, %ax
        int     $0x21

// BX as four hex digits, high nibble first.
.Lword:
        mov     $4, %cx
.Lnibble:
        rol     $4, %bx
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
