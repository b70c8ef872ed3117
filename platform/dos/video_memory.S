// Text memory block operations, for video_memory.h. Each routine follows the compiler's
// 32-bit calling convention (arguments on the stack, EBX, ESI, EDI and EBP kept) and
// leaves DS and ES as it found them, both the data segment. Offsets stay below 64 KB, so
// the string instructions use SI, DI and CX.
        .code16
        .text
        .set    CELLS, 80 * 25

// Loads SI = cells + 2 * from, ES = segment, DI = 2 * from and CX = CELLS - from from the
// arguments of a routine that has pushed ESI and EDI (4 + 8 bytes above the return).
.macro LOAD_ARGUMENTS
        pushl   %esi
        pushl   %edi
        movl    12(%esp), %esi          // cells
        movw    16(%esp), %es           // segment
        movl    20(%esp), %edi          // from
        mov     $CELLS, %cx
        sub     %di, %cx
        shl     $1, %di
        add     %di, %si
        cld
.endm

.macro RETURN
        push    %ds
        pop     %es
        popl    %edi
        popl    %esi
        retl
.endm

// int VideoFirstDifference(const Cell* cells, uint16_t segment, int from)
// Two cells at a time where it can, one for an odd start or end.
        .globl  VideoFirstDifference
VideoFirstDifference:
        LOAD_ARGUMENTS
        jcxz    .Lnone
        test    $2, %di
        jz      1f
        cmpsw
        jne     .Lword_differs
        dec     %cx
1:      mov     %cx, %dx
        shr     $1, %cx
        repe cmpsl
        jne     .Lpair_differs
        test    $1, %dx
        jz      .Lnone
        cmpsw
        jne     .Lword_differs
.Lnone:
        mov     $CELLS, %eax
        RETURN
.Lpair_differs:                         // the pair just before DI: its first cell or the second
        sub     $4, %si
        sub     $4, %di
        cmpsw
        je      .Lat_di
.Lword_differs:                         // the cell just before DI
        sub     $2, %di
.Lat_di:
        movzwl  %di, %eax
        shr     $1, %eax
        RETURN

// int VideoRunEnd(const Cell* cells, uint16_t segment, int from)
        .globl  VideoRunEnd
VideoRunEnd:
        LOAD_ARGUMENTS
        jcxz    .Lnone
        repne cmpsw
        jne     .Lnone
        jmp     .Lword_differs          // the cell just before DI is the equal one

// void VideoWrite(const Cell* cells, uint16_t segment, int from, int count)
        .globl  VideoWrite
VideoWrite:
        LOAD_ARGUMENTS
        movl    24(%esp), %ecx          // count
        rep movsw
        RETURN

// void VideoRead(Cell* cells, uint16_t segment)
        .globl  VideoRead
VideoRead:
        pushl   %esi
        pushl   %edi
        movl    12(%esp), %edi          // cells, through ES = the data segment
        push    %ds
        movw    18(%esp), %ds           // segment (2 more bytes pushed)
        xor     %si, %si
        mov     $CELLS, %cx
        cld
        rep movsw
        pop     %ds
        RETURN

        .section .note.GNU-stack, "", @progbits
