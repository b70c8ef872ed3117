# Sourced by the DOS and FreeDOS runners, not run. ComImage DIR SOURCE.S OBJECT.o IMAGE.COM:
# a flat .COM image of SOURCE.S, loaded at offset 100h, made with the project's own
# assembler and linker; SOURCE.S is found in DIR unless its path is absolute.
ComImage() {
  local source=$2
  [[ $source = /* ]] || source=$1/$source
  gcc -m16 -c "$source" -o "$3"
  ld -m elf_i386 -Ttext 0x100 --oformat binary -e _start -o "$4" "$3"
}
