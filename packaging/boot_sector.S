/* The boot sector of VEDUDAV.IMG. The floppy holds no DOS, so, as DOS's own non-system
   disks do, its boot sector only says what the disk is, waits for a key and restarts the
   boot (int 19h), which then tries the next disk or this one again once it is replaced.
   make_dist.sh assembles it into 512 bytes linked at 0000h:7C00h, where the BIOS loads
   it; mformat -B writes the floppy's geometry into the parameter block and keeps the
   rest of these bytes. */
        .code16
        .text
        .globl  _start
_start:
        jmp     start                   /* two bytes and a nop, as DOS expects */
        nop
        .ascii  "VEDUDAV "              /* the OEM name */
        .org    0x3E                    /* the (extended) parameter block, mformat's */
start:
        cli                             /* a stack below the sector, DS at 0000h */
        xorw    %ax, %ax
        movw    %ax, %ds
        movw    %ax, %ss
        movw    $0x7C00, %sp
        sti
        cld
        movw    $message, %si
1:      lodsb
        testb   %al, %al
        jz      2f
        movb    $0x0E, %ah              /* int 10h teletype output, page 0 */
        movw    $0x0007, %bx
        int     $0x10
        jmp     1b
2:      xorb    %ah, %ah                /* int 16h: wait for a key */
        int     $0x16
        int     $0x19                   /* the bootstrap loader: boot again */
3:      hlt
        jmp     3b
message:
        .ascii  "\r\nVEDUDAV.IMG is not a system disk.\r\n"
        .ascii  "Start DOS first, then run A:\\VEDUDAV.EXE.\r\n"
        .asciz  "Replace the disk and press a key.\r\n"
        .org    510
        .word   0xAA55                  /* the BIOS's boot signature */
