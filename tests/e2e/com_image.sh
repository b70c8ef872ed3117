# Sourced by the DOS and FreeDOS runners, not run. ComImage SOURCE.S OBJECT.o IMAGE.COM: a
# flat .COM image of SOURCE.S, loaded at offset 100h, made with the project's own
# assembler and linker.
ComImage() {
  gcc -m16 -c "$1" -o "$2"
  ld -m elf_i386 -Ttext 0x100 --oformat binary -e _start -o "$3" "$2"
}
