// The conformance program's output under DOS: standard output through int 21h function
// 40h, so that it reaches the console or a file it is redirected to, and lines ended by
// CR LF as DOS text is; and its end when a case breaks off.
        .code16
        .arch   i8086

// WriteOutput(text AX, length DX).
        .section .text.WriteOutput, "ax"
        .globl  WriteOutput
WriteOutput:
        mov     %dx, %cx
        mov     %ax, %dx
        mov     $1, %bx                 // standard output
        mov     $0x40, %ah
        int     $0x21
        ret

// WriteLineEnd().
        .section .text.WriteLineEnd, "ax"
        .globl  WriteLineEnd
WriteLineEnd:
        mov     $line_end, %ax
        mov     $2, %dx
        jmp     WriteOutput

// EndProgram(status AX): the end through DOS, with the status in AL.
        .section .text.EndProgram, "ax"
        .globl  EndProgram
EndProgram:
        mov     $0x4c, %ah
        int     $0x21

        .section .rodata.line_end, "a"
line_end:
        .ascii  "\r\n"

        .section .note.GNU-stack, "", @progbits
