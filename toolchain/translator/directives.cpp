#include "toolchain/translator/directives.h"

namespace i8086 {
namespace {

constexpr std::string_view kPassed[] = {
    ".text", ".data", ".bss",  ".section", ".globl", ".weak",  ".local",  ".hidden",
    ".type", ".size", ".comm", ".p2align", ".byte",  ".short", ".long",   ".zero",
    ".ascii", ".asciz", ".set",
};
// Symbol-table bookkeeping for a link-time garbage collector of another toolchain, and
// names of files and compilers.
constexpr std::string_view kDropped[] = {".file", ".ident", ".addrsig", ".addrsig_sym"};

}  // namespace

DirectiveUse ClassifyDirective(std::string_view name, std::string_view arguments,
                               std::string* rewritten) {
  // Buffers never cleared or loaded (.noinit) are NOBITS to GNU as, which warns when they
  // are declared otherwise; the compiler's table of linker options has no meaning to GNU
  // ld and stays empty, so it becomes a plain empty section of that name.
  if (name == ".section" && arguments.starts_with(".noinit,")) {
    *rewritten = ".section\t.noinit,\"aw\",@nobits";
    return DirectiveUse::kRewrite;
  }
  if (name == ".section" && arguments.find("@llvm_linker_options") != std::string_view::npos) {
    *rewritten = ".section\t.linker-options,\"\",@progbits";
    return DirectiveUse::kRewrite;
  }
  for (std::string_view passed : kPassed) {
    if (name == passed) return DirectiveUse::kPass;
  }
  for (std::string_view dropped : kDropped) {
    if (name == dropped) return DirectiveUse::kDrop;
  }
  // A 2-byte `.word` is the MSP430's; GNU as for x86 reads `.word` the same, but say so.
  if (name == ".word") {
    *rewritten = ".short\t" + std::string(arguments);
    return DirectiveUse::kRewrite;
  }
  return DirectiveUse::kUnknown;
}

}  // namespace i8086
