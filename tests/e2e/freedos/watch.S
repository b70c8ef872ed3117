// WATCH.COM: the guest half of the FreeDOS runner (freedos_drive.py is the host half).
// It tells the host, through QEMU's debug console on port E9h, what happens in the guest:
//   WATCH        stays resident in front of the keyboard BIOS (int 16h), the video BIOS
//                (int 10h) and DOS (int 21h):
//     =WAIT m c r pppp ssss + c*r*2 bytes  a program loaded after WATCH found no key waiting
//                  (int 16h function 01h or 11h) for the first time since the last read:
//                  the video mode, columns, rows, BIOS cursor position and shape (hex),
//                  then the shown page of text memory; the host sends the next key then
//     =BLOCK cccc  someone else waits for a key: a read (function 00h or 10h) began with
//                  no key waiting, so it waits inside the BIOS, or a caller that is not
//                  the program found none for the 1000th time within one DOS call, as
//                  DOS's own prompts poll; the program does neither. cccc: the caller's
//                  code segment
//     =KEY kkkk cccc   a keystroke was read (function 00h or 10h): its word, and the
//                  caller's code segment (the program's, or DOS's own console driver's)
//     =EXEC name   DOS was asked to run a program (function 4Bh)
//     =EXIT xxxx   the parent asked how its child ended (function 4Dh): AH is the way
//                  (0 normal, 1 Ctrl+C, 2 critical error, 3 resident), AL the status
//     =TTY 0Exx    while a program runs, someone printed character xx through the video
//                  BIOS's teletype (int 10h function 0Eh), as DOS echoes "^C"
//     =PAUSE       the program's Nth write (function 40h) is about to reach DOS; only
//                  writes made while a program runs (from its start, function 4Bh, to
//                  its parent's function 4Dh) count, so the shell's ECHO lines do not
//   WATCH P<n>   the same, and it holds the program's nth write until a key or a
//                Ctrl+Break comes in (at most five seconds), so that the host's key lands
//                in the middle of the run at a known point
//   WATCH Q      =END and the shown screen as for =WAIT, then ends QEMU (isa-debug-exit)
//   WATCH V      =INT1B ssss oooo: the int 1Bh vector, which DOS does not put back when a
//                program that changed it ends
//   WATCH M      =MEMORY aaaa bbbb: the BIOS's extended memory in KB, int 15h function
//                E801h's AX (1 MB to 16 MB) and function 88h's AX (run before any XMS
//                driver, which takes int 15h over, is loaded); where an XMS driver
//                answers, also =XMS vvvv rrrr ffff: its version and revision (function
//                00h's AX and BX) and its total free KB (function 08h's DX)
// "A program loaded after WATCH" is one whose code segment lies between WATCH's own and
// A000h: DOS's console driver below, and the kernel in the HMA above, are left out.
#include "../dos/resident.inc"
        .code16
        .text
        .globl _start
_start:
        jmp     .Linstall

        .set    DEBUG_PORT, 0xe9
        .set    EXIT_PORT, 0xf4
        .set    ZERO_FLAG, 0x40
        .set    TICKS_5S, 91

.Lprevious16:
        .word   0, 0
.Lprevious21:
        .word   0, 0
.Lprevious10:
        .word   0, 0
.Lannounced:
        .byte   0
.Lpause_at:
        .word   0
.Lwrites:
        .word   0
.Lempty_polls:
        .word   0
.Lchild_running:
        .byte   0
        .set    POLLS_OF_A_PROMPT, 1000

// ---- int 16h -------------------------------------------------------------------
.Lkeyboard_handler:
        cmp     $0x10, %ah
        je      .Lread
        test    %ah, %ah
        je      .Lread
        cmp     $0x11, %ah
        je      .Lcheck
        cmp     $0x01, %ah
        je      .Lcheck
        ljmp    *%cs:.Lprevious16

.Lread:
        push    %bp
        mov     %sp, %bp
        call    .Lreport_block
        pushf
        lcall   *%cs:.Lprevious16
        movb    $0, %cs:.Lannounced
        movw    $0, %cs:.Lempty_polls
        push    %si
        mov     $.Lkey_text, %si
        call    .Lput_text
        call    .Lput_hex
        call    .Lput_space
        push    %ax
        mov     4(%bp), %ax             // the caller's CS
        call    .Lput_hex
        pop     %ax
        call    .Lput_newline
        pop     %si
        pop     %bp
        iret

.Lcheck:
        push    %bp
        mov     %sp, %bp
        pushf
        lcall   *%cs:.Lprevious16
        jz      .Lno_key
        andw    $~ZERO_FLAG, 6(%bp)     // the answer goes back in the caller's flags
        pop     %bp
        iret
.Lno_key:
        orw     $ZERO_FLAG, 6(%bp)
        call    .Lcaller_is_program
        jne     .Lother_poll
        cmpb    $0, %cs:.Lannounced
        jne     1f
        movb    $1, %cs:.Lannounced
        push    %si
        mov     $.Lwait_text, %si
        call    .Lput_screen
        pop     %si
1:      pop     %bp
        iret
.Lother_poll:
        incw    %cs:.Lempty_polls
        cmpw    $POLLS_OF_A_PROMPT, %cs:.Lempty_polls
        jne     1b
        call    .Lput_block
        jmp     1b

// =BLOCK where the BIOS keyboard buffer is empty (head at 0040h:001Ah, tail at 001Ch).
.Lreport_block:
        push    %ds
        push    %ax
        push    %si
        mov     $0x40, %ax
        mov     %ax, %ds
        mov     0x1a, %ax
        cmp     0x1c, %ax
        jne     1f
        call    .Lput_block
1:      pop     %si
        pop     %ax
        pop     %ds
        ret

.Lput_block:
        push    %ax
        push    %si
        mov     $.Lblock_text, %si
        call    .Lput_text
        mov     4(%bp), %ax
        call    .Lput_hex
        call    .Lput_newline
        pop     %si
        pop     %ax
        ret

// ZF set when the CS at 4(%bp) belongs to a program loaded after this one.
.Lcaller_is_program:
        push    %ax
        push    %bx
        mov     4(%bp), %ax
        mov     %cs, %bx
        cmp     %bx, %ax
        jbe     .Lnot_program
        cmp     $0xa000, %ax
        jae     .Lnot_program
        xor     %ax, %ax                // ZF set
        pop     %bx
        pop     %ax
        ret
.Lnot_program:
        or      $1, %ax                 // ZF clear (AX is not zero past this)
        pop     %bx
        pop     %ax
        ret

// ---- int 10h -------------------------------------------------------------------
.Lvideo_handler:
        cmp     $0x0e, %ah
        jne     1f
        cmpb    $0, %cs:.Lchild_running
        je      1f
        push    %si
        mov     $.Ltty_text, %si
        call    .Lput_text
        call    .Lput_hex
        call    .Lput_newline
        pop     %si
1:      ljmp    *%cs:.Lprevious10

// ---- int 21h -------------------------------------------------------------------
.Ldos_handler:
        movw    $0, %cs:.Lempty_polls   // DOS's own break checks poll once a call
        cmp     $0x4d, %ah
        je      .Lexit_code
        cmp     $0x4b, %ah
        je      .Lexec
        cmp     $0x40, %ah
        je      .Lwrite
.Lchain21:
        ljmp    *%cs:.Lprevious21

.Lexit_code:
        movb    $0, %cs:.Lchild_running
        pushf
        lcall   *%cs:.Lprevious21
        push    %si
        mov     $.Lexit_text, %si
        call    .Lput_text
        call    .Lput_hex
        call    .Lput_newline
        pop     %si
        iret

.Lexec:
        movb    $1, %cs:.Lchild_running
        push    %si
        push    %ax
        push    %dx
        mov     $.Lexec_text, %si
        call    .Lput_text
        mov     %dx, %si                // the name at DS:DX
        mov     $DEBUG_PORT, %dx
1:      lodsb
        test    %al, %al
        jz      2f
        out     %al, %dx
        jmp     1b
2:      call    .Lput_newline
        pop     %dx
        pop     %ax
        pop     %si
        jmp     .Lchain21

.Lwrite:
        cmpb    $0, %cs:.Lchild_running
        je      .Lchain21
        push    %bp
        mov     %sp, %bp
        call    .Lcaller_is_program
        pop     %bp
        jne     .Lchain21
        incw    %cs:.Lwrites
        push    %ax
        mov     %cs:.Lwrites, %ax
        cmp     %cs:.Lpause_at, %ax
        pop     %ax
        jne     .Lchain21
        push    %si
        mov     $.Lpause_text, %si
        call    .Lput_text
        call    .Lput_newline
        pop     %si
        call    .Lhold_until_key
        jmp     .Lchain21

// Waits with interrupts on until the BIOS keyboard buffer's tail moves or Ctrl+Break
// sets bit 7 of 0040h:0071h, or five seconds of BIOS ticks have gone by.
.Lhold_until_key:
        pushf
        push    %ds
        push    %ax
        push    %bx
        push    %cx
        mov     $0x40, %ax
        mov     %ax, %ds
        mov     0x1c, %bx               // the buffer's tail
        mov     0x6c, %cx               // the tick count's low word
        sti
1:      cmp     0x1c, %bx
        jne     2f
        testb   $0x80, 0x71
        jnz     2f
        mov     0x6c, %ax
        sub     %cx, %ax
        cmp     $TICKS_5S, %ax
        jb      1b
2:      pop     %cx
        pop     %bx
        pop     %ax
        pop     %ds
        popf
        ret

// ---- output to the debug console --------------------------------------------------
// Every routine keeps every register but those it names.

// The text at CS:SI, ended by 0.
.Lput_text:
        push    %ax
        push    %dx
        push    %si
        mov     $DEBUG_PORT, %dx
1:      movb    %cs:(%si), %al
        inc     %si
        test    %al, %al
        jz      2f
        out     %al, %dx
        jmp     1b
2:      pop     %si
        pop     %dx
        pop     %ax
        ret

.Lput_space:
        push    %ax
        mov     $' ', %al
        jmp     .Lput_char
.Lput_newline:
        push    %ax
        mov     $'\n', %al
.Lput_char:
        push    %dx
        mov     $DEBUG_PORT, %dx
        out     %al, %dx
        pop     %dx
        pop     %ax
        ret

// AX as four hex digits.
.Lput_hex:
        push    %ax
        push    %cx
        push    %dx
        mov     %ax, %cx
        mov     $DEBUG_PORT, %dx
        push    %bx
        mov     $4, %bx
1:      rol     $4, %cx
        mov     %cl, %al
        and     $0x0f, %al
        add     $'0', %al
        cmp     $'9', %al
        jbe     2f
        add     $('A' - '9' - 1), %al
2:      out     %al, %dx
        dec     %bx
        jnz     1b
        pop     %bx
        pop     %dx
        pop     %cx
        pop     %ax
        ret

// The line at CS:SI with " mode columns rows cursor shape", then the shown page of text
// memory as the BIOS data area describes it.
.Lput_screen:
        push    %ds
        push    %ax
        push    %bx
        push    %cx
        push    %dx
        push    %si
        call    .Lput_text
        mov     $0x40, %ax
        mov     %ax, %ds
        call    .Lput_space
        movzbw  0x49, %ax               // mode
        call    .Lput_hex
        call    .Lput_space
        mov     0x4a, %ax               // columns
        call    .Lput_hex
        call    .Lput_space
        movzbw  0x84, %ax               // rows - 1
        inc     %ax
        call    .Lput_hex
        call    .Lput_space
        movzbw  0x62, %bx               // the shown page's cursor position
        shl     $1, %bx
        mov     0x50(%bx), %ax
        call    .Lput_hex
        call    .Lput_space
        mov     0x60, %ax               // cursor shape
        call    .Lput_hex
        call    .Lput_newline
        movzbw  0x84, %ax
        inc     %ax
        mulw    0x4a
        shl     $1, %ax
        mov     %ax, %cx                // bytes of the page
        mov     0x4e, %si               // the shown page's offset
        mov     $0xb800, %ax
        cmpb    $7, 0x49
        jne     1f
        mov     $0xb000, %ax
1:      mov     %ax, %ds
        mov     $DEBUG_PORT, %dx
        cld
        rep outsb
        pop     %si
        pop     %dx
        pop     %cx
        pop     %bx
        pop     %ax
        pop     %ds
        ret

.Lkey_text:   .asciz "=KEY "
.Lblock_text: .asciz "=BLOCK "
.Lwait_text:  .asciz "=WAIT"
.Lend_text:   .asciz "=END"
.Lexit_text:  .asciz "=EXIT "
.Lexec_text:  .asciz "=EXEC "
.Lpause_text: .asciz "=PAUSE"
.Ltty_text:   .asciz "=TTY "
.Lmemory_text: .asciz "=MEMORY "
.Lxms_text:   .asciz "=XMS "
.Lvector_text: .asciz "=INT1B "

// ---- start ---------------------------------------------------------------------
.Linstall:
        mov     $0x81, %si              // command tail, ended by CR
1:      lodsb
        cmp     $' ', %al
        je      1b
        or      $0x20, %al
        cmp     $'q', %al
        je      .Lquit
        cmp     $'m', %al
        je      .Lmemory
        cmp     $'v', %al
        je      .Lvector
        cmp     $'p', %al
        jne     .Lhook
        xor     %bx, %bx                // the decimal number after P
2:      lodsb
        sub     $'0', %al
        cmp     $9, %al
        ja      3f
        imul    $10, %bx, %bx
        movzbw  %al, %ax
        add     %ax, %bx
        jmp     2b
3:      mov     %bx, .Lpause_at
.Lhook:
        HOOK_VECTOR 0x16, .Lkeyboard_handler, .Lprevious16
        HOOK_VECTOR 0x21, .Ldos_handler, .Lprevious21
        HOOK_VECTOR 0x10, .Lvideo_handler, .Lprevious10
        STAY_RESIDENT .Linstall

.Lvector:
        mov     $.Lvector_text, %si
        call    .Lput_text
        mov     $0x351b, %ax
        int     $0x21
        mov     %es, %ax
        call    .Lput_hex
        call    .Lput_space
        mov     %bx, %ax
        call    .Lput_hex
        call    .Lput_newline
        mov     $0x4c00, %ax
        int     $0x21

.Lmemory:
        mov     $.Lmemory_text, %si
        call    .Lput_text
        mov     $0xe801, %ax
        xor     %cx, %cx
        xor     %dx, %dx
        int     $0x15
        jnc     1f
        xor     %ax, %ax
1:      call    .Lput_hex
        call    .Lput_space
        mov     $0x88, %ah
        int     $0x15
        call    .Lput_hex
        call    .Lput_newline
        mov     $0x4300, %ax
        int     $0x2f
        cmp     $0x80, %al
        jne     .Lmemory_done
        mov     $0x4310, %ax
        int     $0x2f
        mov     %bx, .Lxms_entry
        mov     %es, .Lxms_entry + 2
        mov     $.Lxms_text, %si
        call    .Lput_text
        xor     %ax, %ax
        lcall   *.Lxms_entry
        call    .Lput_hex
        call    .Lput_space
        mov     %bx, %ax
        call    .Lput_hex
        call    .Lput_space
        mov     $0x08, %ah
        lcall   *.Lxms_entry
        mov     %dx, %ax
        call    .Lput_hex
        call    .Lput_newline
.Lmemory_done:
        mov     $0x4c00, %ax
        int     $0x21
.Lxms_entry:
        .word   0, 0

.Lquit:
        mov     $.Lend_text, %si
        call    .Lput_screen
        mov     $EXIT_PORT, %dx
        xor     %al, %al
        out     %al, %dx
        mov     $0x4c00, %ax            // only where no isa-debug-exit device listens
        int     $0x21

        .section .note.GNU-stack, "", @progbits
