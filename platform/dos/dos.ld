/* VEDUDAV.EXE as an MZ executable with two segments: code in one, and constant data,
   data, zeroed data and the stack in the other (DS = ES = SS). Both start at offset 0
   of their segment. The header is built here from the section sizes; it carries no
   relocations because the start-up code finds its data segment through SS, which DOS
   relocates itself. The memory request (minimum = maximum) is exactly the zeroed data,
   the buffers left uninitialised and the stack, so DOS gives the program no more than it
   uses. */
OUTPUT_FORMAT(elf32-i386)
ENTRY(_start)
/* The deepest run measured (bench/dos_stack_depth.sh: Exit, Tabs, About, each closing box
   closed by its system menu, or the mouse's About and list, on the default DOSBox
   machine) takes 1,012 bytes; the rest, more than half, is room for what a real
   machine's BIOS and resident drivers push. */
STACK_BYTES = 3072;
HEADER_BYTES = 32;

SECTIONS
{
  .header 0 : AT(0) {
    SHORT(0x5A4D)                                   /* "MZ" */
    SHORT(__file_bytes % 512)                       /* bytes in the last 512-byte page */
    SHORT((__file_bytes + 511) / 512)               /* 512-byte pages in the file */
    SHORT(0)                                        /* relocations */
    SHORT(HEADER_BYTES / 16)                        /* header paragraphs */
    SHORT(__extra_paragraphs)                       /* minimum extra paragraphs */
    SHORT(__extra_paragraphs)                       /* maximum extra paragraphs */
    SHORT(__code_paragraphs)                        /* SS, relative to the load segment */
    SHORT(__stack_top)                              /* SP */
    SHORT(0)                                        /* checksum */
    SHORT(_start)                                   /* IP */
    SHORT(0)                                        /* CS, relative */
    SHORT(0x1C)                                     /* relocation table offset */
    SHORT(0)                                        /* overlay */
    LONG(0)
  }

  /* Gaps between routines are filled with one-byte NOPs: ld's own padding for x86 code
     would be operand-size-prefixed NOPs, instructions an 8086 does not have. */
  .text 0 : AT(HEADER_BYTES) {
    KEEP(*(.startup))
    *(.text .text.*)
    . = ALIGN(16);
  } =0x90
  __code_paragraphs = SIZEOF(.text) / 16;
  ASSERT(SIZEOF(.text) <= 0x10000, "the code does not fit in one 64 KB segment")

  /* Every section of the data segment lies in the file at HEADER_BYTES + SIZEOF(.text)
     plus its offset in the segment. Left to itself, ld aligns a section's load address
     on its own: with an odd number of code paragraphs, a 32-byte aligned .data would
     land 16 bytes later in the file than its addresses say, and every initialised
     object would start out with its neighbour's bytes. */
  DATA_IN_FILE = HEADER_BYTES + SIZEOF(.text);
  /* Offset 0 of the data segment holds no object, so no object's address is a null
     pointer. */
  .rodata 0 : AT(DATA_IN_FILE) { LONG(0) LONG(0) LONG(0) LONG(0) *(.rodata .rodata.*) }
  .init_array : AT(DATA_IN_FILE + ADDR(.init_array)) {
    __init_array_start = .;
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
    KEEP(*(.init_array .ctors))
    __init_array_end = .;
  }
  .data : AT(DATA_IN_FILE + ADDR(.data)) { *(.data .data.*) }
  __data_end = .;
  ASSERT(LOADADDR(.data) == DATA_IN_FILE + ADDR(.data)
         && LOADADDR(.init_array) == DATA_IN_FILE + ADDR(.init_array),
         "initialised data would not load where the data segment addresses it")
  __file_bytes = HEADER_BYTES + SIZEOF(.text) + __data_end;
  /* The start-up code clears the zeroed data a word at a time. */
  .bss (NOLOAD) : ALIGN(2) {
    __bss_start = .;
    *(.bss .bss.*)
    *(COMMON)
    . = ALIGN(2);
    __bss_end = .;
  }
  /* Buffers always written before they are read: neither in the file nor cleared. */
  .noinit (NOLOAD) : { *(.noinit) }
  . = ALIGN(16);
  __stack_bottom = .;
  . = . + STACK_BYTES;
  __stack_top = .;
  /* DOS places the extra paragraphs after the loaded image, which ends at the first
     paragraph boundary at or after the data. */
  __extra_paragraphs = (__stack_top - ((__data_end + 15) & ~15)) / 16;
  __memory_bytes = 256 + SIZEOF(.text) + __stack_top;
  ASSERT(__stack_top <= 0xFFF0, "data, zeroed data and stack do not fit in one 64 KB segment")
  /* What DOS gives the program: its program segment prefix, code and data segment. */
  ASSERT(__memory_bytes <= 0x10000, "VEDUDAV.EXE would take more than 64 KB of conventional memory")

  /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.fini_array*) *(.dtors) }
}
