// Text memory block operations, for video_memory.h. Each routine follows the compiler's
// 32-bit calling convention (arguments on the stack, EBX, ESI, EDI and EBP kept) and
// leaves DS and ES as it found them, both the data segment. Offsets stay below 64 KB, so
// the string instructions use SI, DI and CX. Cells are compared and moved two at a time
// (80x25 is an even number of them); a run of changed cells may therefore take in one
// unchanged cell at either end, and short gaps between changes, which writes what is
// already there.
        .code16
        .text
        .set    CELLS, 80 * 25

// For a routine that has pushed ESI and EDI (4 + 8 bytes above the return address):
// ES = segment and, from the pair of cells that holds `from`, SI = cells + its offset,
// DI = its offset and CX = the pairs from there to `end` (even).
.macro LOAD_PAIRS
        pushl   %esi
        pushl   %edi
        movl    12(%esp), %esi          // cells
        movw    16(%esp), %es           // segment
        movl    20(%esp), %edi          // from
        and     $~1, %di
        movl    24(%esp), %ecx          // end
        sub     %di, %cx
        shr     $1, %cx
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

// int VideoFirstDifference(const Cell* cells, uint16_t segment, int from, int end)
        .globl  VideoFirstDifference
VideoFirstDifference:
        LOAD_PAIRS
        jcxz    .Lnone
        repe cmpsl
        je      .Lnone
        sub     $4, %si                 // the pair that differs: its first cell or its second
        sub     $4, %di
        cmpsw
        je      .Lat_di
        sub     $2, %di
.Lat_di:
        movzwl  %di, %eax
        shr     $1, %eax
        RETURN
.Lnone:
        movl    24(%esp), %eax          // end
        RETURN

// int VideoRunEnd(const Cell* cells, uint16_t segment, int from, int end)
// The first pair of cells at or after `from`'s own pair that text memory holds already,
// and the GAP_PAIRS after it as well: a shorter gap between changes is taken into the
// run, since writing its cells again costs less than the calls of a run of their own.
        .set    GAP_PAIRS, 48
        .globl  VideoRunEnd
VideoRunEnd:
        LOAD_PAIRS
.Lrun:
        jcxz    .Lnone
        repne cmpsl                     // past the next pair that text memory holds
        jne     .Lnone
        mov     %di, %dx                // just past that pair
        mov     %cx, %ax                // the pairs after it
        cmp     $GAP_PAIRS, %cx
        jbe     1f
        mov     $GAP_PAIRS, %cx
1:      sub     %cx, %ax                // the pairs past the gap looked at
        repe cmpsl                      // with no pairs left, ZF is still set by the sub
        je      .Lgap
        add     %ax, %cx                // a change in the gap: the run goes on past it
        jmp     .Lrun
.Lgap:
        mov     %dx, %di
        sub     $4, %di
        jmp     .Lat_di

// void VideoWrite(const Cell* cells, uint16_t segment, int from, int count)
        .globl  VideoWrite
VideoWrite:
        pushl   %esi
        pushl   %edi
        movl    12(%esp), %esi          // cells
        movw    16(%esp), %es           // segment
        movl    20(%esp), %edi          // from
        shl     $1, %di
        add     %di, %si
        movl    24(%esp), %ecx          // count
        cld
        shr     $1, %cx
        rep movsl
        jnc     1f
        movsw                           // an odd count's last cell
1:      RETURN

// void VideoRead(Cell* cells, uint16_t segment)
        .globl  VideoRead
VideoRead:
        pushl   %esi
        pushl   %edi
        movl    12(%esp), %edi          // cells, through ES = the data segment
        push    %ds
        movw    18(%esp), %ds           // segment (2 more bytes pushed)
        xor     %si, %si
        mov     $CELLS / 2, %cx
        cld
        rep movsl
        pop     %ds
        RETURN

        .section .note.GNU-stack, "", @progbits
