// msp430_to_8086 IN.s OUT.S: the whole program's MSP430 assembly into 8086 assembly.
// On anything it does not know it names the line, writes nothing and exits 1.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "toolchain/translator/translate.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: msp430_to_8086 IN.s OUT.S\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  i8086::Translation translation = i8086::Translate(text.str());
  if (!translation.ok) {
    std::fprintf(stderr, "%s:%d: %s\n", argv[1], translation.error_line,
                 translation.error.c_str());
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << translation.assembly;
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write\n", argv[2]);
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
