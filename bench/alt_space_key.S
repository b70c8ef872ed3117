// ALTSPACE.COM: stays resident in front of the keyboard BIOS so that a stuffed
// keystroke can stand for Alt+Space. The BIOS gives Alt+Space as a plain Space (3920h);
// only the shift flags read at that moment (int 16h function 02h or 12h) tell the Alt
// key held. A keystroke read as 3900h, which no keyboard produces, is handed out as
// 3920h, and the next shift-flags read reports Alt held.
#include "../tests/e2e/dos/resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Linstall

.Lprevious:
        .word   0, 0
.Lalt_pending:
        .byte   0

.Lkeyboard_handler:
        cmp     $0x00, %ah
        je      .Lread
        cmp     $0x10, %ah
        je      .Lread
        cmp     $0x02, %ah
        je      .Lflags
        cmp     $0x12, %ah
        je      .Lflags
        ljmp    *%cs:.Lprevious
.Lread:
        pushf
        lcall   *%cs:.Lprevious
        cmp     $0x3900, %ax
        jne     1f
        mov     $0x3920, %ax
        movb    $1, %cs:.Lalt_pending
1:      iret
.Lflags:
        pushf
        lcall   *%cs:.Lprevious
        cmpb    $0, %cs:.Lalt_pending
        je      2f
        movb    $0, %cs:.Lalt_pending
        or      $0x08, %al              // Alt held
2:      iret

.Lresident_end:

.Linstall:
        HOOK_VECTOR 0x16, .Lkeyboard_handler, .Lprevious
        STAY_RESIDENT .Lresident_end
