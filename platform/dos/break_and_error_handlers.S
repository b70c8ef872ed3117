// The program's own int 23h and int 24h service routines, installed for the whole run
// by break_and_error.cpp. Both run with DOS in the middle of a call, so they touch no
// register but AL and call nothing.
        .code16
        .text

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

        .section .note.GNU-stack, "", @progbits
