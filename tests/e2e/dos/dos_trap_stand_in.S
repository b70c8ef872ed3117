// DOSTRAP.COM: a resident filter in front of DOS that makes one of its calls meet the
// trouble of a real machine, the way MS-DOS meets it, for the program run after it.
//   DOSTRAP W   function 3Ch (create) on a write-protected disk: int 24h with AH for a
//               write error in the directory area (Fail, Retry and Ignore allowed),
//               AL = drive A:, DI = 0 (write-protect). Fail returns carry and error 5.
//   DOSTRAP B   function 40h (write) with a Ctrl+Break pending: int 23h before the call.
//               IRET, or RETF with carry clear, goes on with the write.
// Where DOS would end the program instead (int 24h answered anything but Fail, int 23h
// returned with RETF and carry set, or either vector is still the one DOS had when
// DOSTRAP was loaded, so that DOS's own handler would have run), DOSTRAP writes what
// happened into C:\TRAP.TXT and ends the program with exit status 3, as DOS would.
#include "resident.inc"
        .code16
        .arch i8086             // each helper runs on an 8086 too
        .text
        .globl _start
_start:
        jmp     .Linstall

.Lprevious:
        .word   0, 0
.Lmode:
        .byte   0                       // 'W' or 'B'
.Lsaved_sp:
        .word   0
.Lfound_vector:                         // int 24h (W) or int 23h (B) as DOS left it
        .word   0, 0

.Ldos_handler:
        cmpb    $'W', %cs:.Lmode
        jne     .Lbreak_mode
        cmp     $0x3c, %ah
        jne     .Lchain
        push    %bx
        mov     $0x24 * 4, %bx
        call    .Lstill_dos_own
        pop     %bx
        je      .Ldos_24_still_there
        push    %di
        push    %bp
        push    %si
        mov     $0x3d00, %ax            // write, directory area, Fail/Retry/Ignore; drive A:
        xor     %di, %di                // write-protect
        xor     %bp, %bp
        xor     %si, %si
        int     $0x24
        pop     %si
        pop     %bp
        pop     %di
        cmp     $3, %al
        je      .Lfail
        add     $'0', %al
        mov     %al, %cs:.Lanswer_digit
        mov     $.Lsays_answer, %dx
        jmp     .Lrecord_and_end
.Lfail:
        mov     $5, %ax                 // access denied
        stc
        lret    $2

.Lbreak_mode:
        cmp     $0x40, %ah
        jne     .Lchain
        push    %bx
        mov     $0x23 * 4, %bx
        call    .Lstill_dos_own
        pop     %bx
        je      .Ldos_23_still_there
        mov     %sp, %cs:.Lsaved_sp
        clc
        int     $0x23
        jc      .Lbreak_abort
        mov     %cs:.Lsaved_sp, %sp     // drops the flags word that a RETF leaves
.Lchain:
        ljmp    *%cs:.Lprevious

.Ldos_24_still_there:
        mov     $.Lsays_dos_24, %dx
        jmp     .Lrecord_and_end
.Ldos_23_still_there:
        mov     $.Lsays_dos_23, %dx
        jmp     .Lrecord_and_end
.Lbreak_abort:
        mov     $.Lsays_break_abort, %dx
        jmp     .Lrecord_and_end

// Zero flag set when the vector at 0000h:BX is still .Lfound_vector. Keeps every register
// but the flags.
.Lstill_dos_own:
        push    %ds
        push    %ax
        xor     %ax, %ax
        mov     %ax, %ds
        mov     (%bx), %ax
        cmp     %cs:.Lfound_vector, %ax
        jne     1f
        mov     2(%bx), %ax
        cmp     %cs:.Lfound_vector + 2, %ax
1:      pop     %ax
        pop     %ds
        ret

// The text at CS:DX (ended by '$') into C:\TRAP.TXT, then the end of the program.
.Lrecord_and_end:
        push    %cs
        pop     %ds
        mov     %dx, %si
        xor     %cx, %cx
1:      cmpb    $'$', (%si)
        je      2f
        inc     %si
        inc     %cx
        jmp     1b
2:      push    %cx
        push    %dx
        mov     $0x3c00, %ax
        xor     %cx, %cx
        mov     $.Ltrap_file, %dx
        call    .Ldos
        mov     %ax, %bx
        pop     %dx
        pop     %cx
        mov     $0x40, %ah
        call    .Ldos
        mov     $0x3e, %ah
        call    .Ldos
        mov     $0x4c03, %ax
        call    .Ldos

.Ldos:
        pushf
        lcall   *%cs:.Lprevious
        ret

.Ltrap_file:
        .asciz  "C:\\TRAP.TXT"
.Lsays_dos_24:
        .ascii  "int 24h was still DOS's own handler\r\n$"
.Lsays_dos_23:
        .ascii  "int 23h was still DOS's own handler\r\n$"
.Lsays_break_abort:
        .ascii  "int 23h returned with carry set: end the program\r\n$"
.Lsays_answer:
        .ascii  "int 24h answered "
.Lanswer_digit:
        .ascii  "?, not 3 (Fail)\r\n$"
.Lresident_end:

.Linstall:
        mov     0x82, %al               // command tail: " W" or " B"
        and     $0xdf, %al
        mov     %al, .Lmode
        mov     $0x3524, %ax
        cmpb    $'W', .Lmode
        je      1f
        mov     $0x3523, %ax
1:      int     $0x21
        mov     %bx, .Lfound_vector
        mov     %es, .Lfound_vector + 2
        HOOK_VECTOR 0x21, .Ldos_handler, .Lprevious
        STAY_RESIDENT .Lresident_end

        .section .note.GNU-stack, "", @progbits
