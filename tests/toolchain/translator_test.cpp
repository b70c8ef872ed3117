// The MSP430-to-8086 translator, one instruction form at a time: each case is MSP430 input
// as the back end prints it and the 8086 sequence it must give, or the line it must refuse.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/translator/translate.h"

namespace {

// Both directives open every successful translation, so Expected puts them before each case's
// lines and the table leaves them out.
constexpr const char* kHeader = "\t.code16\n\t.arch i8086\n";

// One translation that has to succeed. Both texts hold lines separated by "\n" with none at the
// end, and the leading tab of an instruction is left out of x86 because Expected adds it.
struct Case {
  // Shown in the message of a failing check, which makes it the way to find the row.
  const char* name;
  const char* msp430;
  const char* x86;  // the lines after the header
};

// In most rows r12, r13, r14, r10 and r9 live in AX, DX, BX, SI and BP, other registers in __msp_
// words, with CX and DI as scratch. The carry is opposite after a compare: for 12 against 10 the
// MSP430 sets it and the 8086 clears it, so jhs becomes jnc and addc needs cmc first. After bit it
// means "not zero", hence jne. The status word is rebuilt from 1, 2, 4 and 256 with lea, which
// leaves flags alone: tst of 0 gives 2 + 1 = 3.
const Case kCases[] = {
    // Registers in registers, in memory words, and the stack pointer.
    {"register to register", "mov r13, r12", "movw %dx, %ax"},
    {"register to memory word", "mov r12, r15", "movw %ax, __msp_r15"},
    {"memory word to memory word", "mov r4, r15", "movw __msp_r4, %cx\nmovw %cx, __msp_r15"},
    {"immediate", "mov #-5, r10", "movw $-5, %si"},
    {"absolute", "mov &kTable+2, r14", "movw kTable+2, %bx"},
    // Addresses: BX, SI and BP serve as they are; AX, DX, memory words and SP go through DI.
    {"indexed through BX", "mov 6(r14), r12", "movw 6(%bx), %ax"},
    {"indexed through AX", "mov 2(r12), r13", "movw %ax, %di\nmovw 2(%di), %dx"},
    {"indexed through a memory word", "add 4(r7), r12", "movw __msp_r7, %di\naddw 4(%di), %ax"},
    {"indirect", "mov @r10, r12", "movw (%si), %ax"},
    {"symbol indexed", "cmp kList(r9), r13", "cmpw kList(%bp), %dx"},
    {"DI kept while AX is", "mov 2(r12), r13\nmov 4(r12), r14",
     "movw %ax, %di\nmovw 2(%di), %dx\nmovw 4(%di), %bx"},
    {"DI forgotten once AX is written", "mov 2(r12), r13\nmov #1, r12\nmov 4(r12), r14",
     "movw %ax, %di\nmovw 2(%di), %dx\nmovw $1, %ax\nmovw %ax, %di\nmovw 4(%di), %bx"},
    {"stack slots follow pushes", "mov 2(r1), r12\npush r12\nmov 4(r1), r13",
     "movw %sp, %di\nmovw 2(%di), %ax\npushw %ax\nmovw 2(%di), %dx"},
    {"stack slots follow SP arithmetic", "mov 2(r1), r12\nsub #4, r1\nmov 6(r1), r13",
     "movw %sp, %di\nmovw 2(%di), %ax\nsubw $4, %sp\nmovw 2(%di), %dx"},
    {"auto-increment", "mov @r14+, r12", "movw (%bx), %cx\nincw %bx\nincw %bx\nmovw %cx, %ax"},
    {"auto-increment between a compare and its jump", "cmp r12, r13\nmov @r14+, r12\njeq .L1\n.L1:",
     "cmpw %ax, %dx\nmovw (%bx), %cx\nlea 2(%bx), %bx\nmovw %cx, %ax\nje .L1\n.L1:"},
    {"auto-increment through DI", "add.b @r13+, r12",
     "movw %dx, %di\nmovb (%di), %cl\nincw %di\nmovw %di, %dx\naddb %cl, %al\nmovb $0, %ah"},
    {"memory to memory", "mov @r14, 2(r12)", "movw (%bx), %cx\nmovw %ax, %di\nmovw %cx, 2(%di)"},
    // Bytes: a register destination has its high byte cleared; SI and BP have no byte halves.
    {"byte add", "add.b r13, r12", "addb %dl, %al\nmovb $0, %ah"},
    {"byte into a memory word", "mov.b @r14, r15", "movb (%bx), %cl\nmovb $0, %ch\nmovw %cx, __msp_r15"},
    {"byte register into a memory word", "mov.b r12, r15", "movb %al, __msp_r15\nmovb $0, __msp_r15+1"},
    {"byte constant into a register", "clr.b r12\nmov.b #200, r15", "movw $0, %ax\nmovw $200, __msp_r15"},
    {"busiest callee-saved registers in SI and BP",
     ".type f,@function\nf:\npush r10\npush r6\nmov r6, r12\nadd r6, r12\npop r6\npop r10\nret",
     ".type\tf,@function\nf:\npushw %bp\npushw %si\nmovw %si, %ax\naddw %si, %ax\npopw %si\n"
     "popw %bp\nret"},
    {"byte into SI", "mov.b @r12, r10", "movw %ax, %di\nmovb (%di), %cl\nmovb $0, %ch\nmovw %cx, %si"},
    {"byte of SI", "mov.b r10, r12", "movw %si, %cx\nmovb %cl, %al\nmovb $0, %ah"},
    {"byte arithmetic on BP", "and.b #15, r9",
     "movw %bp, __msp_t\nandb $15, __msp_t\nmovb $0, __msp_t+1\nmovw __msp_t, %bp"},
    {"byte compare leaves the register", "cmp.b #1, 3(r14)\njeq .L1\n.L1:", "cmpb $1, 3(%bx)\nje .L1\n.L1:"},
    {"byte store", "mov.b r12, 5(r10)", "movb %al, 5(%si)"},
    {"high byte left where only the byte is read",
     "mov.b @r12, r14\ncmp.b #5, r14\njeq .L1\nmov.b r14, 0(r10)\n.L1:\nret",
     "movw %ax, %di\nmovb (%di), %bl\ncmpb $5, %bl\nje .L1\nmovb %bl, (%si)\n.L1:\nret"},
    {"high byte cleared where a word reads it", "mov.b @r12, r14\nadd r14, r10\nret",
     "movw %ax, %di\nmovb (%di), %bl\nmovb $0, %bh\naddw %bx, %si\nret"},
    {"byte into SI whose high byte nobody reads", "mov.b @r12, r10\nmov.b r10, 0(r14)\nclr r10\nret",
     "movw %ax, %di\nmovb (%di), %cl\nmovw %cx, %si\nmovw %si, %cx\nmovb %cl, (%bx)\nxorw %si, %si\nret"},
    // Emulated instructions.
    {"clr", "clr 2(r14)", "movw $0, 2(%bx)"},
    {"inc sets the carry", "inc r12\nadc r13", "addw $1, %ax\nadcw $0, %dx"},
    {"rla", "rla r12", "addw %ax, %ax"},
    {"a memory word doubled in place", "add r11, r11\naddc r15, r15", "shlw $1, __msp_r11\nrclw $1, __msp_r15"},
    {"inc where no carry is read", "inc r12\nret", "incw %ax\nret"},
    {"incd of a register", "incd r10\njeq .L1\n.L1:", "incw %si\nincw %si\nje .L1\n.L1:"},
    {"add of -1 to a memory word", "add #-1, r6\nret", "decw __msp_r6\nret"},
    {"sub of 2 from memory stays one instruction", "sub #2, 4(r14)\nret", "subw $2, 4(%bx)\nret"},
    {"add of 1 whose carry is read", "add #1, r12\njhs .L1\n.L1:", "addw $1, %ax\njc .L1\n.L1:"},
    {"clr of a register", "clr r13\nret", "xorw %dx, %dx\nret"},
    {"clr between a compare and its jump", "cmp r12, r13\nclr r14\njeq .L1\n.L1:",
     "cmpw %ax, %dx\nmovw $0, %bx\nje .L1\n.L1:"},
    {"inv", "inv r13", "xorw $-1, %dx"},
    {"tst of a register", "tst r12\njeq .L1\n.L1:", "testw %ax, %ax\nje .L1\n.L1:"},
    {"tst of memory", "tst.b 0(r10)\njne .L1\n.L1:", "cmpb $0, (%si)\njne .L1\n.L1:"},
    // Flags: the jumps after a compare, a logic test, and the carry of 32-bit arithmetic.
    {"jlo after cmp", "cmp r12, r13\njlo .L1\n.L1:", "cmpw %ax, %dx\njc .L1\n.L1:"},
    {"jhs after cmp", "cmp #10, r12\njhs .L1\n.L1:", "cmpw $10, %ax\njnc .L1\n.L1:"},
    {"signed jumps after cmp", "cmp r14, r12\njge .L1\njl .L1\njn .L1\n.L1:",
     "cmpw %bx, %ax\njge .L1\njl .L1\njs .L1\n.L1:"},
    {"jc after add", "add r13, r12\njc .L1\n.L1:", "addw %dx, %ax\njc .L1\n.L1:"},
    {"jc after bit", "bit #1, r12\njc .L1\njnc .L1\n.L1:", "testw $1, %ax\njne .L1\nje .L1\n.L1:"},
    {"32-bit subtract", "sub r14, r12\nsubc r15, r13", "subw %bx, %ax\nsbbw __msp_r15, %dx"},
    {"32-bit add", "add r14, r12\naddc r15, r13", "addw %bx, %ax\nadcw __msp_r15, %dx"},
    {"carry of a compare into addc", "cmp r12, r13\naddc #0, r14", "cmpw %ax, %dx\ncmc\nadcw $0, %bx"},
    {"moves between a compare and its jump", "cmp r12, r13\nmov r13, r14\njeq .L1\n.L1:",
     "cmpw %ax, %dx\nmovw %dx, %bx\nje .L1\n.L1:"},
    {"bic keeps live flags", "cmp r12, r13\nbic #1, r14\njeq .L1\n.L1:",
     "cmpw %ax, %dx\npushf\nandw $65534, %bx\npopf\nje .L1\n.L1:"},
    {"bic without live flags", "bic #1, r14\nret", "andw $65534, %bx\nret"},
    {"bic before a read of the status word", "cmp r12, r13\nbic #1, r14\nmov r2, r12\nand #1, r12",
     "cmpw %ax, %dx\npushf\nandw $65534, %bx\npopf\nmovw $0, %di\njc 1f\nlea 1(%di), %di\n1:\n"
     "movw %di, %ax\nandw $1, %ax"},
    {"bic of a register", "bic r12, r13", "movw %ax, %cx\nnotw %cx\nandw %cx, %dx"},
    {"bis", "bis.b #4, r12", "orb $4, %al\nmovb $0, %ah"},
    {"status word read whole", "tst r13\nmov r2, r12\nret",
     "testw %dx, %dx\nmovw $0, %di\njne 1f\nlea 2(%di), %di\n1:\njns 2f\nlea 4(%di), %di\n2:\n"
     "jno 3f\nlea 256(%di), %di\n3:\njc 4f\nlea 1(%di), %di\n4:\nmovw %di, %ax\nret"},
    {"status word's carry alone", "cmp r12, r13\nmov r2, r14\nand #1, r14\nmov r14, r12\nret",
     "cmpw %ax, %dx\nmovw $0, %di\njc 1f\nlea 1(%di), %di\n1:\nmovw %di, %bx\n"
     "andw $1, %bx\nmovw %bx, %ax\nret"},
    {"status word's zero alone, on both paths", "tst r13\nmov r2, r14\njeq .L1\nrra r14\njmp .L2\n"
     ".L1:\nrra r14\n.L2:\nbit #1, r14\njne .L3\n.L3:\nret",
     "testw %dx, %dx\nmovw $0, %di\njne 1f\nlea 2(%di), %di\n1:\nmovw %di, %bx\n"
     "je .L1\nsarw $1, %bx\njmp .L2\n.L1:\nsarw $1, %bx\n.L2:\ntestw $1, %bx\njne .L3\n.L3:\nret"},
    // Shifts, swaps and sign extension.
    {"rra", "rra r12", "sarw $1, %ax"},
    {"32-bit shift right", "clrc\nrrc r13\nrrc r12", "clc\nrcrw $1, %dx\nrcrw $1, %ax"},
    {"swpb of AX", "swpb r12", "xchgb %ah, %al"},
    {"swpb of SI", "swpb r10", "movw %si, %cx\nxchgb %ch, %cl\nmovw %cx, %si"},
    {"sxt of AX", "sxt r12", "cbtw"},
    {"sxt of DX", "sxt r13", "xchgw %ax, %dx\ncbtw\nxchgw %ax, %dx"},
    {"sxt with its flags read", "sxt r12\njeq .L1\n.L1:", "cbtw\ntestw %ax, %ax\nje .L1\n.L1:"},
    {"memory words saved and restored by shared routines",
     ".type f,@function\nf:\npush r10\npush r9\npush r8\npush r7\nmov r7, r12\nadd r8, r12\n"
     "add r9, r12\nadd r10, r12\npop r7\npop r8\npop r9\npop r10\nret",
     ".type\tf,@function\nf:\ncall __msp_save_r8_r7\npushw %bp\npushw %si\n"
     "movw __msp_r7, %ax\naddw __msp_r8, %ax\naddw %bp, %ax\naddw %si, %ax\n"
     "popw %si\npopw %bp\njmp __msp_restore_r7_r8\n"
     ".section\t.text.__msp_restore_r7_r8,\"ax\",@progbits\n__msp_restore_r7_r8:\n"
     "popw __msp_r7\npopw __msp_r8\nret\n"
     ".section\t.text.__msp_save_r8_r7,\"ax\",@progbits\n__msp_save_r8_r7:\n"
     "popw %cx\npushw __msp_r8\npushw __msp_r7\njmp *%cx"},
    {"saves left alone where a return gives back another set",
     ".type f,@function\nf:\npush r8\npush r7\npush r6\npop r6\npop r7\nret",
     ".type\tf,@function\nf:\npushw __msp_r8\npushw %si\npushw %bp\npopw %bp\npopw %si\nret"},
    // Calls, jumps, the stack.
    {"call", "call #memset", "call memset"},
    {"multiply in line", "call #__mspabi_mpyi", "mulw %dx"},
    {"call through a register", "call r15", "call *__msp_r15"},
    {"call through a stack slot", "call 2(r1)", "movw %sp, %di\ncall *2(%di)"},
    {"push of an immediate", "push #5", "movw $5, %cx\npushw %cx"},
    {"push and pop of memory words", "push r4\npop r4", "pushw __msp_r4\npopw __msp_r4"},
    {"br to a label", "br #.LBB3_2", "jmp .LBB3_2"},
    {"jump table", "br .LJTI0_0(r12)", "movw %ax, %di\njmp *.LJTI0_0(%di)"},
    {"ret", "ret", "ret"},
    // Directives.
    {"data directives", ".section .rodata,\"a\",@progbits\n.p2align 1\nkT:\n.short 5\n.long 70000\n.asciz \"a;b\"",
     ".section\t.rodata,\"a\",@progbits\n.p2align\t1\nkT:\n.short\t5\n.long\t70000\n.asciz\t\"a;b\""},
    {"sections GNU as reads otherwise",
     ".section .noinit,\"aw\",@progbits\n.section \".linker-options\",\"e\",@llvm_linker_options",
     ".section\t.noinit,\"aw\",@nobits\n.section\t.linker-options,\"\",@progbits"},
    {"comments and file names", "; %bb.0:\n.file \"x.cpp\"\n.ident \"clang\"\nret ; done", "ret"},
};

// Turns the short form of a row into the exact text a translation must have: the header, then each
// line with a tab before it, except labels, and a newline after it. "je .L1\n.L1:" becomes "\tje
// .L1\n.L1:\n". Tabs inside a line, as between a directive and its operands, are not added here
// and have to stand in the row.
std::string Expected(const char* x86) {
  std::string out = kHeader;
  std::string s = x86;
  size_t start = 0;
  // The comparison includes s.size(), so an empty text still yields one line, a tab and a newline.
  // For the same reason a row that ended in "\n" would expect an extra line holding only a tab.
  while (start <= s.size()) {
    size_t end = s.find('\n', start);
    // The last line has no newline after it, so it runs to the end of the text.
    if (end == std::string::npos) end = s.size();
    std::string line = s.substr(start, end - start);
    // The test for an empty line comes first because back() on an empty string is undefined.
    // Anything that ends in a colon counts as a label, including the numeric ones such as "1:".
    bool label = !line.empty() && line.back() == ':';
    out += (label ? "" : "\t") + line + "\n";
    // Steps over the newline. After the last line this gives s.size() + 1, which ends the loop:
    // for "ret", end is 3 and start becomes 4.
    start = end + 1;
  }
  return out;
}

// Compares the whole output as one string, so an additional instruction, another order or a
// different spacing fails as much as a wrong opcode. A change in what the translator emits for one
// form therefore has to be matched in every row that contains that form.
TEST(Translator, GivesTheSequenceOfEachForm) {
  for (const Case& c : kCases) {
    // All rows share one test, so without the trace a failure would not tell which row it belongs
    // to. The trace lasts for one pass of the loop.
    SCOPED_TRACE(c.name);
    i8086::Translation t = i8086::Translate(c.msp430);
    // ASSERT leaves the test at once, so a refused row keeps the rows after it from running, and
    // its line and message are printed. The text is compared only once the translation is known to
    // have succeeded; a mismatch there is recorded and the loop goes on.
    ASSERT_TRUE(t.ok) << "line " << t.error_line << ": " << t.error;
    EXPECT_EQ(t.assembly, Expected(c.x86));
  }
}

// One input that the translator has to turn down, with where and why it must say so.
struct Refusal {
  const char* name;
  const char* msp430;
  int line;
  // Only a part of the message, usually the instruction, operand or flag at fault, so the rest of
  // the wording can change without touching the table.
  const char* says;
};

// Some rows use instructions, operands or registers with no translation; the others read a flag
// whose state cannot be reproduced. After and, the MSP430 carry means "not zero" while the 8086
// clears its own, so addc has nothing to add, although a plain jc could become jne. After xor the
// overflow flags differ, which rules out jl. A lone rrc has no earlier instruction to supply its
// carry, a label may be reached with other flags, and a call leaves none to rely on.
const Refusal kRefusals[] = {
    {"unknown instruction", "mov r12, r13\ndadd r12, r13", 2, "dadd"},
    {"interrupt return", "reti", 1, "reti"},
    {"unknown directive", ".quad 5", 1, ".quad"},
    {"PC-relative symbol", "mov kTable, r12", 1, "operands not understood"},
    {"three operands", "add r12, r13, r14", 1, "operands not understood"},
    {"constant generator", "mov r12, r3", 1, "r3"},
    {"write to the status register", "mov r12, r2", 1, "status register"},
    {"arithmetic on the program counter", "add r12, r0", 1, "program counter"},
    {"signed jump after rrc", "clrc\nrrc r12\njge .L1\n.L1:", 3, "jge"},
    {"rrc of an unknown carry", "rrc r12", 1, "carry"},
    {"signed jump after xor", "xor r12, r13\njl .L1\n.L1:", 2, "jl"},
    {"carry of and into addc", "and r12, r13\naddc #0, r14", 2, "carry"},
    {"flags read across a label", "cmp r12, r13\n.L1:\njeq .L1", 3, "jeq"},
    {"carry read after a call", "call #f\njc .L1\n.L1:", 2, "carry"},
    {"byte of the status register", "mov.b r2, r12", 1, "status register"},
};

// A refusal has four parts, and each is checked on its own: the failed state, the line, the word
// in the message and the absence of output. In rows of several lines the earlier ones are
// accepted, so the reported line shows that the translator stopped at the right one.
TEST(Translator, RefusesWhatItDoesNotKnowNamingTheLine) {
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.name);
    i8086::Translation t = i8086::Translate(r.msp430);
    // EXPECT is used throughout, so one row can report all its mismatches and the rows after it
    // still run.
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.error_line, r.line);
    // find gives npos when the word is absent; the full message is then printed beside the
    // failure.
    EXPECT_NE(t.error.find(r.says), std::string::npos) << t.error;
    // Lines translated before the refused one must not be handed out, or a caller could take a
    // partial program for a complete one.
    EXPECT_TRUE(t.assembly.empty());
  }
}

}  // namespace
