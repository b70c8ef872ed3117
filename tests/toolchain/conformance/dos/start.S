// Entry of the conformance program as a DOS program, linked by platform/dos/dos.ld: DOS
// has set SS:SP to the data segment and its stack from the MZ header, and DS and ES to
// the program segment prefix. Makes DS = ES = SS, clears the zeroed data, runs any
// static constructors, calls main (the build gives the C++ main that name) and ends
// with its result as the exit status. Only 8086 instructions: this runs on every
// processor the suite is run on.
        .code16
        .arch   i8086
        .section .startup, "ax"
        .globl  _start
_start:
        mov     %ss, %ax
        mov     %ax, %ds
        mov     %ax, %es
        cld
        mov     $__bss_start, %di
        mov     $__bss_end, %cx
        sub     %di, %cx
        shr     %cx
        xor     %ax, %ax
        rep stosw
        mov     $__init_array_start, %si
1:      cmp     $__init_array_end, %si
        jae     2f
        call    *(%si)
        add     $2, %si
        jmp     1b
2:      call    main

// EndProgram(status AX): the end through DOS, with the status in AL.
        .globl  EndProgram
EndProgram:
        mov     $0x4c, %ah
        int     $0x21

        .section .note.GNU-stack, "", @progbits
