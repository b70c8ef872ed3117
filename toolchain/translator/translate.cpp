#include "toolchain/translator/translate.h"

#include <map>
#include <set>
#include <vector>

#include "toolchain/translator/callee_saved_homes.h"
#include "toolchain/translator/directives.h"
#include "toolchain/translator/flag_state.h"
#include "toolchain/translator/msp430_line.h"
#include "toolchain/translator/register_bits_read.h"
#include "toolchain/translator/register_map.h"

namespace i8086 {
namespace {

using msp430::Line;
using msp430::LineKind;
using msp430::Operand;
using msp430::OperandMode;
using msp430::ParseNumber;

// An 8086 operand, and whether it takes the instruction's one memory operand.
struct Place {
  std::string text;
  bool memory = false;
};

// expr + delta, folded when expr is a number.
std::string Offset(const std::string& expr, long delta) {
  long value = 0;
  if (expr.empty()) return delta == 0 ? "" : std::to_string(delta);
  if (ParseNumber(expr, &value)) {
    value += delta;
    return value == 0 ? "" : std::to_string(value);
  }
  if (delta == 0) return expr;
  return "(" + expr + ")" + (delta > 0 ? "+" : "") + std::to_string(delta);
}

// The two-operand instructions: the 8086 instruction, whether the destination is
// written, and what the flags say afterwards.
enum class FlagEffect { kNone, kAdd, kSubtract, kLogic, kLogicBadOverflow, kKeep };
struct AluForm {
  const char* name;
  const char* x86;
  bool writes;
  FlagEffect flags;
  CarryForm reads_carry;  // the carry form the 8086 instruction reads, or kUnknown
};
constexpr AluForm kAluForms[] = {
    {"mov", "mov", true, FlagEffect::kNone, CarryForm::kUnknown},
    {"add", "add", true, FlagEffect::kAdd, CarryForm::kUnknown},
    {"addc", "adc", true, FlagEffect::kAdd, CarryForm::kSame},
    {"sub", "sub", true, FlagEffect::kSubtract, CarryForm::kUnknown},
    {"subc", "sbb", true, FlagEffect::kSubtract, CarryForm::kInverted},
    {"cmp", "cmp", false, FlagEffect::kSubtract, CarryForm::kUnknown},
    {"and", "and", true, FlagEffect::kLogic, CarryForm::kUnknown},
    {"bit", "test", false, FlagEffect::kLogic, CarryForm::kUnknown},
    {"xor", "xor", true, FlagEffect::kLogicBadOverflow, CarryForm::kUnknown},
    // bis and bic leave the MSP430's flags as they were; the 8086's OR and AND do not.
    {"bis", "or", true, FlagEffect::kKeep, CarryForm::kUnknown},
    {"bic", "and", true, FlagEffect::kKeep, CarryForm::kUnknown},
};

const AluForm* FindAlu(std::string_view name) {
  for (const AluForm& form : kAluForms) {
    if (name == form.name) return &form;
  }
  return nullptr;
}

// The MSP430's emulated instructions, as the back end prints them, in the core form.
struct Emulated {
  const char* name;
  const char* core;
  const char* source;  // the immediate, or null for "the destination itself"
};
constexpr Emulated kEmulated[] = {
    {"clr", "mov", "0"},   {"tst", "cmp", "0"},   {"inc", "add", "1"},  {"incd", "add", "2"},
    {"dec", "sub", "1"},   {"decd", "sub", "2"},  {"inv", "xor", "-1"}, {"adc", "addc", "0"},
    {"sbc", "subc", "0"},  {"rla", "add", nullptr}, {"rlc", "addc", nullptr},
};

constexpr uint16_t kStatusBits = 0x0107;  // C, Z, N and V

// Conditional jumps: the 8086 jump for each way the flags can hold the condition.
struct JumpForm {
  const char* name;
  const char* on_zero_sign;  // reads Z or N
  const char* carry_same;    // reads C: CF is C
  const char* carry_inverted;
  const char* carry_not_zero;
  bool reads_overflow;
};
constexpr JumpForm kJumps[] = {
    {"jeq", "je", nullptr, nullptr, nullptr, false}, {"jz", "je", nullptr, nullptr, nullptr, false},
    {"jne", "jne", nullptr, nullptr, nullptr, false}, {"jnz", "jne", nullptr, nullptr, nullptr, false},
    {"jn", "js", nullptr, nullptr, nullptr, false},   {"jge", "jge", nullptr, nullptr, nullptr, true},
    {"jl", "jl", nullptr, nullptr, nullptr, true},    {"jc", nullptr, "jc", "jnc", "jne", false},
    {"jhs", nullptr, "jc", "jnc", "jne", false},      {"jnc", nullptr, "jnc", "jc", "je", false},
    {"jlo", nullptr, "jnc", "jc", "je", false},
};

const JumpForm* FindJump(std::string_view name) {
  for (const JumpForm& form : kJumps) {
    if (name == form.name) return &form;
  }
  return nullptr;
}

// What a later instruction may read of the flags.
enum class FlagsRead { kAny, kCarry };

bool ReadsStatusWord(const Line& line) {
  return line.operand_count > 0 && line.operands[0].mode == OperandMode::kRegister &&
         line.operands[0].reg == 2;
}

bool IsFlagReader(const Line& line, FlagsRead which) {
  const std::string& m = line.mnemonic;
  if (m == "addc" || m == "subc" || m == "rrc" || m == "rlc" || m == "adc" || m == "sbc" ||
      ReadsStatusWord(line)) {
    return true;
  }
  if (which == FlagsRead::kCarry) {
    return m == "jc" || m == "jhs" || m == "jnc" || m == "jlo";
  }
  return FindJump(m) != nullptr;
}

bool IsFlagWriter(const Line& line) {
  static const std::set<std::string> kWriters = {
      "add", "addc", "sub", "subc", "cmp", "and", "bit", "xor", "rra", "rrc", "sxt",
      "tst", "inc",  "incd", "dec", "decd", "inv", "rla", "rlc", "adc", "sbc"};
  return kWriters.count(line.mnemonic) > 0;
}

class Translator {
 public:
  explicit Translator(std::vector<Line> lines) : lines_(std::move(lines)) {
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i].kind == LineKind::kLabel) labels_[lines_[i].label] = i;
    }
  }

  Translation Run() {
    Translation result;
    out_ = "\t.code16\n\t.arch i8086\n";
    for (at_ = 0; at_ < lines_.size(); ++at_) {
      const Line& line = lines_[at_];
      bool ok = true;
      switch (line.kind) {
        case LineKind::kEmpty:
          break;
        case LineKind::kLabel:
          out_ += line.label + ":\n";
          // Another path may arrive here: nothing known of the flags or of DI.
          flags_ = FlagState::Unknown();
          Forget();
          break;
        case LineKind::kDirective:
          ok = Directive(line);
          break;
        case LineKind::kInstruction:
          ok = Instruction(line);
          break;
      }
      if (!ok) {
        result.error_line = line.number;
        result.error = error_;
        return result;
      }
    }
    for (const auto& [name, body] : frame_helpers_) {
      out_ += "\t.section\t.text." + name + ",\"ax\",@progbits\n" + name + ":\n" + body;
    }
    result.ok = true;
    result.assembly = std::move(out_);
    return result;
  }

 private:
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  void Emit(const std::string& text) { out_ += "\t" + text + "\n"; }

  bool Directive(const Line& line) {
    std::string text;
    switch (ClassifyDirective(line.mnemonic, line.text, &text)) {
      case DirectiveUse::kPass:
        out_ += "\t" + line.mnemonic + (line.text.empty() ? "" : "\t" + line.text) + "\n";
        return true;
      case DirectiveUse::kDrop:
        return true;
      case DirectiveUse::kRewrite:
        out_ += "\t" + text + "\n";
        return true;
      case DirectiveUse::kUnknown:
        break;
    }
    return Fail("directive not known to the translator: " + line.mnemonic);
  }

  // --- DI, the address register --------------------------------------------------------

  void Forget() { di_holds_ = -1; }

  // Something wrote MSP430 register `reg`: DI no longer mirrors it.
  void Written(int reg) {
    if (reg == di_holds_) Forget();
  }

  void StackMoved(long bytes_down) {
    if (di_holds_ == kStackPointer) di_stack_offset_ += bytes_down;
  }

  // The base register text for an address through `reg`, loading DI if it must.
  std::string Base(int reg, long* extra_offset) {
    *extra_offset = 0;
    const RegisterHome* home = HomeOf(reg);
    if (home->can_address) return home->word;
    if (di_holds_ != reg) {
      Emit(std::string("movw ") + home->word + ", " + kAddress);
      di_holds_ = reg;
      di_stack_offset_ = 0;
    }
    if (reg == kStackPointer) *extra_offset = -di_stack_offset_;
    return kAddress;
  }

  bool GeneralRegister(int reg) {
    const RegisterHome* home = HomeOf(reg);
    if (home == nullptr) {
      return Fail("register r" + std::to_string(reg) + " is not a general register here");
    }
    return true;
  }

  // A memory operand for an indexed, indirect or auto-increment operand.
  bool MemoryOf(const Operand& op, Place* place) {
    if (!GeneralRegister(op.reg)) return false;
    long extra = 0;
    std::string base = Base(op.reg, &extra);
    place->text = Offset(op.expr, extra) + "(" + base + ")";
    place->memory = true;
    return true;
  }

  // After reading through @rN+: rN moves past what was read, without touching the flags.
  // INC is shorter than LEA but sets Z, N and V: it serves where the instruction sets them
  // itself afterwards or nothing reads them.
  void Increment(int reg, bool byte) {
    const RegisterHome* home = HomeOf(reg);
    int step = byte && reg != kStackPointer ? 1 : 2;
    const char* target = home->can_address ? home->word : kAddress;
    if (flags_free_here_) {
      for (int i = 0; i < step; ++i) Emit(std::string("incw ") + target);
    } else {
      Emit("lea " + std::to_string(step) + "(" + target + "), " + target);
    }
    if (home->can_address) return;
    // DI holds the register: it read through DI, and follows it.
    Emit(std::string("movw ") + kAddress + ", " + home->word);
    di_stack_offset_ = 0;
  }

  // --- Operands ---------------------------------------------------------------------------

  // The source operand. An immediate stays one; a register is its home (staged in CL when
  // a byte is wanted of a register without byte halves); memory is addressed, and staged in
  // CX when `stage_memory` says the destination needs the memory slot.
  bool Source(const Operand& op, bool byte, bool stage_memory, Place* place) {
    const char* width = byte ? "b" : "w";
    switch (op.mode) {
      case OperandMode::kImmediate:
        place->text = "$" + op.expr;
        return true;
      case OperandMode::kAbsolute:
        place->text = op.expr;
        place->memory = true;
        break;
      case OperandMode::kRegister: {
        if (!GeneralRegister(op.reg)) return false;
        const RegisterHome* home = HomeOf(op.reg);
        if (byte && home->low_byte == nullptr) {
          Emit(std::string("movw ") + home->word + ", " + kScratch);
          place->text = kScratchLow;
          return true;
        }
        place->text = byte ? home->low_byte : home->word;
        place->memory = home->in_memory;
        break;
      }
      case OperandMode::kIndexed:
      case OperandMode::kIndirect:
        if (!MemoryOf(op, place)) return false;
        break;
      case OperandMode::kAutoIncrement: {
        if (!MemoryOf(op, place)) return false;
        Emit(std::string("mov") + width + " " + place->text + ", " +
             (byte ? kScratchLow : kScratch));
        Increment(op.reg, byte);
        place->text = byte ? kScratchLow : kScratch;
        place->memory = false;
        return true;
      }
    }
    if (place->memory && stage_memory) {
      Emit(std::string("mov") + width + " " + place->text + ", " +
           (byte ? kScratchLow : kScratch));
      place->text = byte ? kScratchLow : kScratch;
      place->memory = false;
    }
    return true;
  }

  // A register source that has an 8086 byte register of its own.
  static bool ByteRegisterSource(const Operand& op) {
    if (op.mode != OperandMode::kRegister) return false;
    const RegisterHome* home = HomeOf(op.reg);
    return home != nullptr && home->high_byte != nullptr && !home->in_memory;
  }

  // Whether the destination operand will be a memory operand.
  static bool DestinationIsMemory(const Operand& op, bool byte) {
    if (op.mode != OperandMode::kRegister) return true;
    const RegisterHome* home = HomeOf(op.reg);
    return home != nullptr && (home->in_memory || (byte && home->low_byte == nullptr));
  }

  // The destination operand (never an immediate or @rN+). A byte of a register without byte
  // halves is staged in the spare word; `restore` then says how to put it back.
  bool Destination(const Operand& op, bool byte, bool reads, Place* place, std::string* restore) {
    switch (op.mode) {
      case OperandMode::kAbsolute:
        place->text = op.expr;
        place->memory = true;
        return true;
      case OperandMode::kIndexed:
      case OperandMode::kIndirect:
        return MemoryOf(op, place);
      case OperandMode::kRegister: {
        if (!GeneralRegister(op.reg)) return false;
        const RegisterHome* home = HomeOf(op.reg);
        if (byte && home->low_byte == nullptr) {
          if (reads) Emit(std::string("movw ") + home->word + ", " + kStagingWord);
          place->text = kStagingWord;
          place->memory = true;
          *restore = std::string("movw ") + kStagingWord + ", " + home->word;
          return true;
        }
        place->text = byte ? home->low_byte : home->word;
        place->memory = home->in_memory;
        return true;
      }
      case OperandMode::kImmediate:
      case OperandMode::kAutoIncrement:
        break;
    }
    return Fail("not a destination the MSP430 has");
  }

  // Whether anything after this line can read the high byte of register `reg`.
  bool HighByteRead(int reg) const { return BitsRead(lines_, labels_, at_, reg, 0xFF00) != 0; }

  // A register destination of a byte operation has its high byte cleared, where anything
  // can read it.
  void ClearHighByte(const Operand& dst) {
    if (dst.mode != OperandMode::kRegister || !HighByteRead(dst.reg)) return;
    const RegisterHome* home = HomeOf(dst.reg);
    std::string high = home->high_byte != nullptr ? home->high_byte
                                                  : std::string(kStagingWord) + "+1";
    Emit("movb $0, " + high);
  }

  // --- Flags -------------------------------------------------------------------------------

  // Whether anything after line `from` reads the flags (or only the carry) before the
  // MSP430 sets them again, following unconditional jumps; a call or a return ends the
  // search (a call clobbers the flags by the convention).
  bool FlagsLiveAfter(size_t from, FlagsRead which = FlagsRead::kAny) const {
    std::set<size_t> seen;
    size_t i = from + 1;
    while (i < lines_.size() && seen.insert(i).second) {
      const Line& line = lines_[i];
      if (line.kind == LineKind::kInstruction) {
        const std::string& m = line.mnemonic;
        if (IsFlagReader(line, which)) return true;
        if (IsFlagWriter(line) || m == "call" || m == "ret" || m == "reti") return false;
        if (which == FlagsRead::kCarry && (m == "clrc" || m == "setc")) return false;
        if (m == "jmp" || (m == "br" && line.operands[0].mode == OperandMode::kImmediate)) {
          auto target = labels_.find(line.operands[0].expr);
          if (target == labels_.end()) return false;  // leaves the file: a tail call
          i = target->second;
          continue;
        }
        if (m == "br") return false;
      }
      ++i;
    }
    return false;
  }

  bool NeedCarry(CarryForm wanted) {
    if (wanted == CarryForm::kUnknown || flags_.carry == wanted) return true;
    if ((wanted == CarryForm::kSame && flags_.carry == CarryForm::kInverted) ||
        (wanted == CarryForm::kInverted && flags_.carry == CarryForm::kSame)) {
      Emit("cmc");
      flags_.carry = wanted;
      return true;
    }
    return Fail("the carry this instruction reads is not kept in a form it can use");
  }

  void SetFlags(FlagEffect effect) {
    switch (effect) {
      case FlagEffect::kNone:
      case FlagEffect::kKeep:
        break;
      case FlagEffect::kAdd:
        flags_ = FlagState::Arithmetic(CarryForm::kSame);
        break;
      case FlagEffect::kSubtract:
        flags_ = FlagState::Arithmetic(CarryForm::kInverted);
        break;
      case FlagEffect::kLogic:
        flags_ = FlagState::Arithmetic(CarryForm::kNotZero);
        break;
      case FlagEffect::kLogicBadOverflow:
        flags_ = {true, false, CarryForm::kNotZero};
        break;
    }
  }

  // --- Instructions ------------------------------------------------------------------------

  bool Instruction(const Line& line) {
    const std::string& m = line.mnemonic;
    flags_free_here_ = IsFlagWriter(line) || !FlagsLiveAfter(at_);
    for (const Emulated& e : kEmulated) {
      if (m == e.name) return Emulate(line, e);
    }
    if (const AluForm* form = FindAlu(m)) {
      if (line.operand_count != 2) return Fail(m + " takes two operands");
      if (IncrementInPlace(line)) return true;
      return Alu(*form, line.operands[0], line.operands[1], line.byte);
    }
    if (const JumpForm* form = FindJump(m)) return ConditionalJump(line, *form);
    if (m == "jmp") return Jump(line);
    if (m == "br") return Branch(line);
    if (m == "ret") {
      Emit("ret");
      return true;
    }
    if (m == "call") return Call(line);
    if (m == "push") return SaveRun() || Push(line);
    if (m == "pop") return RestoreRun() || Pop(line);
    if (m == "rra" || m == "rrc") return Rotate(line);
    if (m == "swpb") return SwapBytes(line);
    if (m == "sxt") return SignExtend(line);
    if (m == "clrc" || m == "setc") {
      Emit(m == "clrc" ? "clc" : "stc");
      flags_.carry = CarryForm::kSame;
      return true;
    }
    if (m == "nop") {
      Emit("nop");
      return true;
    }
    return Fail("instruction not known to the translator: " + m);
  }

  // inc, incd, dec and decd, and add or sub of 1 or 2, are INC or DEC once or twice where
  // no later instruction reads the carry, which INC and DEC leave as it was; Z, N and V
  // they set as the MSP430 does.
  bool IncrementInPlace(const Line& line) {
    static const std::map<std::string, int> kSteps = {
        {"inc", 1}, {"incd", 2}, {"dec", -1}, {"decd", -2}};
    int step = 0;
    const Operand* dst = nullptr;
    if (auto found = kSteps.find(line.mnemonic); found != kSteps.end() && line.operand_count == 1) {
      step = found->second;
      dst = &line.operands[0];
    } else if ((line.mnemonic == "add" || line.mnemonic == "sub") && line.operand_count == 2 &&
               line.operands[0].mode == OperandMode::kImmediate) {
      long value = 0;
      if (!ParseNumber(line.operands[0].expr, &value)) return false;
      step = static_cast<int>(line.mnemonic == "sub" ? -value : value);
      dst = &line.operands[1];
    }
    if (step == 0 || step < -2 || step > 2 || dst == nullptr) return false;
    if (dst->mode == OperandMode::kRegister &&
        (HomeOf(dst->reg) == nullptr || dst->reg == kStackPointer)) {
      return false;
    }
    if (dst->mode == OperandMode::kImmediate || dst->mode == OperandMode::kAutoIncrement) return false;
    // Twice on memory costs more than the one ADD.
    bool memory = DestinationIsMemory(*dst, line.byte);
    if ((memory && (step == 2 || step == -2)) || FlagsLiveAfter(at_, FlagsRead::kCarry)) {
      return false;
    }
    Place place;
    std::string restore;
    if (!Destination(*dst, line.byte, true, &place, &restore)) return false;
    std::string op = std::string(step > 0 ? "inc" : "dec") + (line.byte ? "b " : "w ");
    for (int i = 0; i < (step > 0 ? step : -step); ++i) Emit(op + place.text);
    if (line.byte) ClearHighByte(*dst);
    if (!restore.empty()) Emit(restore);
    if (dst->mode == OperandMode::kRegister) Written(dst->reg);
    flags_ = {true, true, CarryForm::kUnknown};
    return true;
  }

  bool Emulate(const Line& line, const Emulated& e) {
    if (line.operand_count != 1) return Fail(line.mnemonic + " takes one operand");
    Operand source = line.operands[0];
    if (e.source != nullptr) {
      source.mode = OperandMode::kImmediate;
      source.reg = -1;
      source.expr = e.source;
    }
    if (IncrementInPlace(line)) return true;
    // Clearing a register is shorter as XOR, where no flag it changes is read.
    if (line.mnemonic == "clr" && !line.byte && line.operands[0].mode == OperandMode::kRegister &&
        !DestinationIsMemory(line.operands[0], false) &&
        HomeOf(line.operands[0].reg) != nullptr && line.operands[0].reg != kStackPointer &&
        !FlagsLiveAfter(at_)) {
      const char* reg = HomeOf(line.operands[0].reg)->word;
      Emit(std::string("xorw ") + reg + ", " + reg);
      Written(line.operands[0].reg);
      flags_ = FlagState::Unknown();
      return true;
    }
    // A test against zero is shorter as TEST, whose clear carry reads as the MSP430's set one.
    if (line.mnemonic == "tst" && line.operands[0].mode == OperandMode::kRegister &&
        !DestinationIsMemory(line.operands[0], line.byte)) {
      Place dst;
      std::string restore;
      if (!Destination(line.operands[0], line.byte, true, &dst, &restore)) return false;
      Emit(std::string(line.byte ? "testb " : "testw ") + dst.text + ", " + dst.text);
      flags_ = FlagState::Arithmetic(CarryForm::kInverted);
      return true;
    }
    return Alu(*FindAlu(e.core), source, line.operands[0], line.byte);
  }

  bool Alu(const AluForm& form, const Operand& src_op, const Operand& dst_op, bool byte) {
    const std::string name = form.name;
    if (dst_op.mode == OperandMode::kRegister && dst_op.reg == kProgramCounter) {
      if (name == "mov") return BranchTo(src_op);
      return Fail(name + " into the program counter");
    }
    if (dst_op.mode == OperandMode::kRegister && dst_op.reg == kStatusRegister) {
      return Fail(name + " on the status register");
    }
    const char* width = byte ? "b" : "w";
    bool dst_memory = DestinationIsMemory(dst_op, byte);
    // A memory word added to itself is shifted in place rather than staged in CX: SHL sets
    // C, Z, N and V as the addition does; RCL, for addc, sets C and V alone.
    if ((name == "add" || name == "addc") && !byte && dst_memory &&
        src_op.mode == OperandMode::kRegister && dst_op.mode == OperandMode::kRegister &&
        src_op.reg == dst_op.reg) {
      if (name == "addc" && !NeedCarry(CarryForm::kSame)) return false;
      Emit(std::string(name == "add" ? "shlw $1, " : "rclw $1, ") + HomeOf(dst_op.reg)->word);
      Written(dst_op.reg);
      flags_ = name == "add" ? FlagState::Arithmetic(CarryForm::kSame)
                             : FlagState{false, false, CarryForm::kSame};
      return true;
    }
    // mov.b of a constant into a register: the zero-extended word at once.
    if (name == "mov" && byte && dst_op.mode == OperandMode::kRegister &&
        src_op.mode == OperandMode::kImmediate && GeneralRegister(dst_op.reg)) {
      long value = 0;
      std::string word = ParseNumber(src_op.expr, &value) ? std::to_string(value & 0xFF)
                                                           : "(" + src_op.expr + ")&255";
      Emit("movw $" + word + ", " + HomeOf(dst_op.reg)->word);
      Written(dst_op.reg);
      return true;
    }
    // mov.b into a register without byte halves, or from memory into a memory word:
    // zero-extend in CX.
    if (name == "mov" && byte && dst_op.mode == OperandMode::kRegister &&
        HomeOf(dst_op.reg) != nullptr &&
        (HomeOf(dst_op.reg)->low_byte == nullptr ||
         (HomeOf(dst_op.reg)->in_memory && !ByteRegisterSource(src_op)))) {
      Place src;
      if (!Source(src_op, true, true, &src)) return false;
      if (src.text != kScratchLow) Emit("movb " + src.text + ", " + kScratchLow);
      const RegisterHome* home = HomeOf(dst_op.reg);
      if (!HighByteRead(dst_op.reg) && home->low_byte != nullptr) {
        Emit(std::string("movb ") + kScratchLow + ", " + home->low_byte);
      } else {
        if (HighByteRead(dst_op.reg)) Emit(std::string("movb $0, ") + kScratchHigh);
        Emit(std::string("movw ") + kScratch + ", " + home->word);
      }
      Written(dst_op.reg);
      return true;
    }
    Place src;
    if (src_op.mode == OperandMode::kRegister && src_op.reg == kStatusRegister) {
      if (byte) return Fail(name + ".b of the status register");
      bool into_register = dst_op.mode == OperandMode::kRegister;
      StatusWord(name == "mov" && into_register
                     ? BitsRead(lines_, labels_, at_, dst_op.reg, kStatusBits)
                     : kStatusBits);
      // Built in DI, which a register destination takes as it is; a memory one may need
      // DI for its address.
      src.text = kAddress;
      if (!into_register) {
        Emit(std::string("movw ") + kAddress + ", " + kScratch);
        src.text = kScratch;
      }
      if (name == "bic") Emit("notw " + src.text);
    } else if (name == "bic") {
      if (!Complement(src_op, byte, &src)) return false;
    } else if (!Source(src_op, byte, dst_memory, &src)) {
      return false;
    }
    if (!NeedCarry(form.reads_carry)) return false;
    Place dst;
    std::string restore;
    if (!Destination(dst_op, byte, name != "mov", &dst, &restore)) return false;
    if (src.memory && dst.memory) {
      return Fail("two memory operands left for one instruction");
    }
    bool keep_flags = form.flags == FlagEffect::kKeep && FlagsLiveAfter(at_);
    if (keep_flags) Emit("pushf");
    Emit(std::string(form.x86) + width + " " + src.text + ", " + dst.text);
    if (byte && form.writes) ClearHighByte(dst_op);
    if (!restore.empty() && form.writes) Emit(restore);
    if (keep_flags) Emit("popf");
    if (form.writes && dst_op.mode == OperandMode::kRegister) {
      if (dst_op.reg == kStackPointer) {
        StackAdjusted(name, src_op);
      } else {
        Written(dst_op.reg);
      }
    }
    if (form.flags == FlagEffect::kKeep) {
      if (!keep_flags) flags_ = FlagState::Unknown();
    } else {
      SetFlags(form.flags);
    }
    return true;
  }

  // The MSP430's status word (C bit 0, Z bit 1, N bit 2, V bit 8) into DI, built from
  // the 8086's flags by jumps and LEA, which leave the flags as they are; only the bits in
  // `wanted` (those the code after can read). A flag the code before does not keep reads
  // as 0; the back end reads only one it has just set.
  void StatusWord(uint16_t wanted) {
    Emit(std::string("movw $0, ") + kAddress);
    Forget();
    int label = 0;
    auto bit = [&](const char* skip, int value) {
      if ((wanted & value) == 0) return;
      ++label;
      Emit(std::string(skip) + " " + std::to_string(label) + "f");
      Emit("lea " + std::to_string(value) + "(" + kAddress + "), " + kAddress);
      out_ += std::to_string(label) + ":\n";
    };
    if (flags_.zero_and_sign) {
      bit("jne", 2);
      bit("jns", 4);
    }
    if (flags_.overflow) bit("jno", 256);
    switch (flags_.carry) {
      case CarryForm::kSame:
        bit("jnc", 1);
        break;
      case CarryForm::kInverted:
        bit("jc", 1);
        break;
      case CarryForm::kNotZero:
        bit("je", 1);
        break;
      case CarryForm::kUnknown:
        break;
    }
  }

  // add/sub of a constant to SP keeps DI's view of the stack; anything else forgets it.
  void StackAdjusted(const std::string& name, const Operand& src) {
    long value = 0;
    if (src.mode == OperandMode::kImmediate && ParseNumber(src.expr, &value) &&
        (name == "add" || name == "sub")) {
      StackMoved(name == "sub" ? value : -value);
      return;
    }
    if (di_holds_ == kStackPointer) Forget();
  }

  // The complement of bic's source, as an immediate or in CX.
  bool Complement(const Operand& src_op, bool byte, Place* src) {
    if (src_op.mode == OperandMode::kImmediate) {
      long value = 0;
      if (!ParseNumber(src_op.expr, &value)) {
        return Fail("bic of a symbolic immediate: " + src_op.expr);
      }
      src->text = "$" + std::to_string(~value & (byte ? 0xFF : 0xFFFF));
      return true;
    }
    if (!Source(src_op, byte, true, src)) return false;
    const char* scratch = byte ? kScratchLow : kScratch;
    if (src->text != scratch) {
      Emit(std::string(byte ? "movb " : "movw ") + src->text + ", " + scratch);
    }
    Emit(std::string(byte ? "notb " : "notw ") + scratch);
    src->text = scratch;
    src->memory = false;
    return true;
  }

  bool ConditionalJump(const Line& line, const JumpForm& form) {
    if (line.operand_count != 1) return Fail(line.mnemonic + " takes a label");
    const char* x86 = nullptr;
    if (form.on_zero_sign != nullptr) {
      if (!flags_.zero_and_sign || (form.reads_overflow && !flags_.overflow)) {
        return Fail(line.mnemonic + " reads flags the code before it does not keep");
      }
      x86 = form.on_zero_sign;
    } else {
      switch (flags_.carry) {
        case CarryForm::kSame:
          x86 = form.carry_same;
          break;
        case CarryForm::kInverted:
          x86 = form.carry_inverted;
          break;
        case CarryForm::kNotZero:
          x86 = flags_.zero_and_sign ? form.carry_not_zero : nullptr;
          break;
        case CarryForm::kUnknown:
          break;
      }
      if (x86 == nullptr) return Fail(line.mnemonic + " reads a carry the code before does not keep");
    }
    Emit(std::string(x86) + " " + line.operands[0].expr);
    return true;
  }

  bool Jump(const Line& line) {
    if (line.operand_count != 1) return Fail("jmp takes a label");
    Emit("jmp " + line.operands[0].expr);
    return true;
  }

  bool Branch(const Line& line) {
    if (line.operand_count != 1) return Fail("br takes one operand");
    return BranchTo(line.operands[0]);
  }

  // mov src, pc: a jump to a label, or through a register or a table.
  bool BranchTo(const Operand& src_op) {
    if (src_op.mode == OperandMode::kImmediate) {
      Emit("jmp " + src_op.expr);
      return true;
    }
    if (src_op.mode == OperandMode::kAutoIncrement && src_op.reg == kStackPointer) {
      Emit("ret");
      return true;
    }
    Place src;
    if (!Source(src_op, false, false, &src)) return false;
    Emit("jmp *" + src.text);
    return true;
  }

  bool Call(const Line& line) {
    if (line.operand_count != 1) return Fail("call takes one operand");
    const Operand& op = line.operands[0];
    if (op.mode == OperandMode::kImmediate) {
      // The 16-bit multiply is one instruction: DX:AX = AX * DX, the low word in AX as the
      // helper returns it, DX clobbered as the convention allows.
      if (op.expr == "__mspabi_mpyi") {
        Emit("mulw %dx");
      } else {
        Emit("call " + op.expr);
      }
    } else {
      Place target;
      if (!Source(op, false, false, &target)) return false;
      Emit("call *" + target.text);
    }
    // The callee may change every caller-saved register, DI and the flags.
    Forget();
    flags_ = FlagState::Unknown();
    return true;
  }

  // The memory word of a callee-saved register, or null.
  static const char* SavedWord(const Line& line) {
    if (line.kind != LineKind::kInstruction || line.byte || line.operand_count != 1 ||
        line.operands[0].mode != OperandMode::kRegister) {
      return nullptr;
    }
    int reg = line.operands[0].reg;
    const RegisterHome* home = HomeOf(reg);
    return reg >= 4 && reg <= 10 && home->in_memory ? home->word : nullptr;
  }

  // The lines from at_ on that are `mnemonic` of a callee-saved memory word, in order.
  std::vector<const char*> WordRun(const char* mnemonic) const {
    std::vector<const char*> words;
    for (size_t i = at_; i < lines_.size() && lines_[i].mnemonic == mnemonic; ++i) {
      const char* word = SavedWord(lines_[i]);
      if (word == nullptr) break;
      words.push_back(word);
    }
    return words;
  }

  // A prologue's pushes of two or more memory words become one call of a shared routine
  // that pushes them in the same order (4 bytes an instruction against 3 for the call); CX
  // is free at a function's entry. Returns false when there is no such run here.
  bool SaveRun() {
    std::vector<const char*> words = WordRun("push");
    if (words.size() < 2) return false;
    std::string name = "__msp_save";
    std::string body = "\tpopw %cx\n";
    for (const char* word : words) {
      name += std::string("_") + (word + 6);  // "__msp_r8" -> "r8"
      body += std::string("\tpushw ") + word + "\n";
    }
    body += "\tjmp *%cx\n";
    frame_helpers_[name] = body;
    Emit("call " + name);
    StackMoved(2 * static_cast<long>(words.size()));
    at_ += words.size() - 1;
    return true;
  }

  // An epilogue's pops of two or more memory words, then its return, become one jump to a
  // shared routine that pops them and returns.
  bool RestoreRun() {
    std::vector<const char*> words = WordRun("pop");
    size_t after = at_ + words.size();
    if (words.size() < 2 || after >= lines_.size() || lines_[after].kind != LineKind::kInstruction ||
        lines_[after].mnemonic != "ret") {
      return false;
    }
    std::string name = "__msp_restore";
    std::string body;
    for (const char* word : words) {
      name += std::string("_") + (word + 6);
      body += std::string("\tpopw ") + word + "\n";
    }
    body += "\tret\n";
    frame_helpers_[name] = body;
    Emit("jmp " + name);
    at_ = after;
    return true;
  }

  bool Push(const Line& line) {
    if (line.operand_count != 1) return Fail("push takes one operand");
    const Operand& op = line.operands[0];
    Place src;
    if (!Source(op, line.byte, false, &src)) return false;
    if (line.byte || op.mode == OperandMode::kImmediate) {
      // The 8086 pushes no immediate and no byte: through CX (the pushed word's high byte is
      // undefined for push.b, as on the MSP430).
      const char* scratch = line.byte ? kScratchLow : kScratch;
      if (src.text != scratch) {
        Emit(std::string(line.byte ? "movb " : "movw ") + src.text + ", " + scratch);
      }
      src.text = kScratch;
    }
    Emit("pushw " + src.text);
    StackMoved(2);
    return true;
  }

  bool Pop(const Line& line) {
    if (line.operand_count != 1 || line.byte) return Fail("pop takes one word operand");
    const Operand& op = line.operands[0];
    if (op.mode == OperandMode::kRegister && op.reg == kProgramCounter) {
      Emit("ret");
      return true;
    }
    Place dst;
    std::string restore;
    if (!Destination(op, false, false, &dst, &restore)) return false;
    Emit("popw " + dst.text);
    StackMoved(-2);
    if (op.mode == OperandMode::kRegister) Written(op.reg);
    return true;
  }

  // A one-operand instruction that reads and writes its operand in place.
  bool InPlace(const Line& line, const std::string& x86_and_count) {
    const Operand& op = line.operands[0];
    Place dst;
    std::string restore;
    if (!Destination(op, line.byte, true, &dst, &restore)) return false;
    Emit(x86_and_count + dst.text);
    if (line.byte) ClearHighByte(op);
    if (!restore.empty()) Emit(restore);
    if (op.mode == OperandMode::kRegister) Written(op.reg);
    return true;
  }

  bool Rotate(const Line& line) {
    if (line.operand_count != 1) return Fail(line.mnemonic + " takes one operand");
    const char* width = line.byte ? "b" : "w";
    if (line.mnemonic == "rra") {
      if (!InPlace(line, std::string("sar") + width + " $1, ")) return false;
      flags_ = FlagState::Arithmetic(CarryForm::kSame);  // SAR by one clears OF, as RRA clears V
      return true;
    }
    if (!NeedCarry(CarryForm::kSame)) return false;
    if (!InPlace(line, std::string("rcr") + width + " $1, ")) return false;
    // RCR sets CF alone of the flags the MSP430's RRC sets.
    flags_ = {false, false, CarryForm::kSame};
    return true;
  }

  bool SwapBytes(const Line& line) {
    if (line.operand_count != 1 || line.byte) return Fail("swpb takes one word operand");
    const Operand& op = line.operands[0];
    if (op.mode == OperandMode::kRegister && HomeOf(op.reg) != nullptr &&
        HomeOf(op.reg)->high_byte != nullptr && !HomeOf(op.reg)->in_memory) {
      const RegisterHome* home = HomeOf(op.reg);
      Emit(std::string("xchgb ") + home->high_byte + ", " + home->low_byte);
      Written(op.reg);
      return true;
    }
    Place place;
    std::string restore;
    if (!Destination(op, false, true, &place, &restore)) return false;
    Emit("movw " + place.text + ", " + kScratch);
    Emit(std::string("xchgb ") + kScratchHigh + ", " + kScratchLow);
    Emit(std::string("movw ") + kScratch + ", " + place.text);
    if (op.mode == OperandMode::kRegister) Written(op.reg);
    return true;
  }

  bool SignExtend(const Line& line) {
    if (line.operand_count != 1 || line.byte) return Fail("sxt takes one word operand");
    const Operand& op = line.operands[0];
    Place place;
    std::string restore;
    if (!Destination(op, false, true, &place, &restore)) return false;
    if (place.text == "%ax") {
      Emit("cbtw");
    } else if (!place.memory) {
      Emit("xchgw %ax, " + place.text);
      Emit("cbtw");
      Emit("xchgw %ax, " + place.text);
    } else {
      Emit("movw " + place.text + ", " + kScratch);
      Emit(std::string("xchgw %ax, ") + kScratch);
      Emit("cbtw");
      Emit(std::string("xchgw %ax, ") + kScratch);
      Emit(std::string("movw ") + kScratch + ", " + place.text);
    }
    if (op.mode == OperandMode::kRegister) Written(op.reg);
    // CBW sets no flags; SXT sets them as a test of the result would.
    if (FlagsLiveAfter(at_)) {
      Emit("testw " + std::string(place.memory ? kScratch : place.text) + ", " +
           (place.memory ? kScratch : place.text));
      flags_ = FlagState::Arithmetic(CarryForm::kNotZero);
    } else {
      flags_ = FlagState::Unknown();
    }
    return true;
  }

  std::vector<Line> lines_;
  std::map<std::string, size_t> labels_;
  std::map<std::string, std::string> frame_helpers_;  // name -> body, emitted at the end
  std::string out_;
  std::string error_;
  size_t at_ = 0;
  FlagState flags_;
  int di_holds_ = -1;          // the MSP430 register whose value DI holds, or -1
  bool flags_free_here_ = false;  // the line being translated may change Z, N and V first
  long di_stack_offset_ = 0;   // when DI holds SP: DI - SP
};

}  // namespace

Translation Translate(std::string_view msp430_assembly) {
  std::vector<Line> lines;
  int number = 0;
  while (!msp430_assembly.empty()) {
    size_t end = msp430_assembly.find('\n');
    std::string_view text = msp430_assembly.substr(0, end);
    msp430_assembly.remove_prefix(end == std::string_view::npos ? msp430_assembly.size() : end + 1);
    Line line;
    std::string error;
    if (!msp430::ParseLine(text, ++number, &line, &error)) {
      Translation failed;
      failed.error_line = number;
      failed.error = error;
      return failed;
    }
    lines.push_back(std::move(line));
  }
  GiveBusiestCalleeSavedTheRegisters(&lines);
  return Translator(std::move(lines)).Run();
}

}  // namespace i8086
