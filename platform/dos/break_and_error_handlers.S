// The program's own int 1Bh, int 23h and int 24h service routines, installed for the
// whole run by break_and_error.cpp. They run in the middle of the BIOS's keyboard
// interrupt or of a DOS call, so they change no register but AL and call no one else.
#include "platform/dos/assembly_convention.h"
#include "platform/dos/bios_data_area.h"

        .code16
        .arch   i8086
        .text

// int 1Bh, Ctrl+Break seen by the BIOS: the flag it set is taken back, so neither DOS
// nor a later program finds the break; nothing else is kept (the console drops the
// keystroke 0000h the BIOS stored).
        .globl  DosCtrlBreakHandler
DosCtrlBreakHandler:
        call    .Lclear_break_flag
        iret

// int 23h, Ctrl+C or Ctrl+Break seen by DOS: an IRET lets DOS carry on with the call it
// was in, so the break is ignored instead of ending the program with the screen, the
// mouse cursor and the report left as they were.
        .globl  DosBreakHandler
DosBreakHandler:
        iret

// int 24h, a critical error (a write-protected or not-ready disk): the answer Fail makes
// the DOS call return with carry set, so the program's own failure paths take over and
// COMMAND.COM's "Abort, Retry, Fail?" never reaches the screen. AH bit 3 says whether
// Fail may be answered; where it may not, Ignore (bit 5) is the nearest answer that does
// not end the program.
        .globl  DosCriticalErrorHandler
DosCriticalErrorHandler:
        mov     $3, %al                 // Fail
        test    $0x08, %ah
        jnz     1f
        test    $0x20, %ah
        jz      1f
        xor     %al, %al                // Ignore
1:      iret

// void DosClearBiosBreakFlag(): the same, for the way out, in case a break came in
// before int 1Bh was ours. The calling convention of assembly_convention.h.
        .globl  DosClearBiosBreakFlag
DosClearBiosBreakFlag:
        call    .Lclear_break_flag
        RETURN

// Clears the BIOS's Ctrl+Break bit; changes the flags only.
.Lclear_break_flag:
        push    %ds
        push    %ax
        mov     $BIOS_DATA_SEGMENT, %ax
        mov     %ax, %ds
        andb    $0x7f, BIOS_BREAK_FLAG
        pop     %ax
        pop     %ds
        ret

        .section .note.GNU-stack, "", @progbits
