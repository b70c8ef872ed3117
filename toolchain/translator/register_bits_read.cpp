#include "toolchain/translator/register_bits_read.h"

#include <set>
#include <tuple>

namespace i8086 {
namespace {

using msp430::Line;
using msp430::LineKind;
using msp430::Operand;
using msp430::OperandMode;

constexpr int kMostSteps = 4000;

bool IsRegister(const Operand& op, int reg) {
  return op.mode == OperandMode::kRegister && op.reg == reg;
}

bool Mentions(const Operand& op, int reg) { return op.reg == reg; }

bool Immediate(const Operand& op, long* value) {
  return op.mode == OperandMode::kImmediate && msp430::ParseNumber(op.expr, value);
}

// One path's view of the register: which of its bits still hold the bits asked about, and
// how far RRA has moved them down.
struct View {
  size_t line;
  int shift;
  uint16_t live;  // bits of the register, in its own positions, that hold bits asked about
  bool operator<(const View& other) const {
    return std::tie(line, shift, live) < std::tie(other.line, other.shift, other.live);
  }
};

class Reader {
 public:
  Reader(const std::vector<Line>& lines, const std::map<std::string, size_t>& labels, int reg,
         uint16_t bits)
      : lines_(lines), labels_(labels), reg_(reg), bits_(bits) {}

  uint16_t Run(size_t from) {
    Walk({from + 1, 0, bits_});
    while (!pending_.empty() && read_ != bits_) {
      View view = *pending_.begin();
      pending_.erase(pending_.begin());
      Step(view);
    }
    return read_ & bits_;
  }

 private:
  void Walk(View view) {
    if (++steps_ > kMostSteps) {
      read_ = bits_;
      return;
    }
    if (view.live == 0 || !seen_.insert(view).second) return;
    pending_.insert(view);
  }

  void ReadAll(const View& view) { read_ |= static_cast<uint16_t>(view.live << view.shift); }

  void Jump(const std::string& label, View view) {
    auto target = labels_.find(label);
    if (target == labels_.end()) {
      ReadAll(view);
      return;
    }
    view.line = target->second;
    Walk(view);
  }

  void Step(View view) {
    if (view.line >= lines_.size()) {
      ReadAll(view);
      return;
    }
    const Line& line = lines_[view.line];
    View next = view;
    ++next.line;
    if (line.kind != LineKind::kInstruction) {
      Walk(next);
      return;
    }
    const std::string& m = line.mnemonic;
    if (m == "ret") {
      if (reg_ == 12 || reg_ == 13) ReadAll(view);
      return;
    }
    if (m == "call") {
      // An argument register may be read by the callee; a callee-saved one survives.
      if (reg_ >= 11) {
        if (reg_ >= 12) ReadAll(view);
        return;
      }
      Walk(next);
      return;
    }
    if (m == "jmp" || (m == "br" && line.operands[0].mode == OperandMode::kImmediate)) {
      Jump(line.operands[0].expr, view);
      return;
    }
    if (m == "br" || m == "reti") {
      ReadAll(view);
      return;
    }
    if (m[0] == 'j') {
      Jump(line.operands[0].expr, view);
      Walk(next);
      return;
    }
    bool mentioned = false;
    for (int k = 0; k < line.operand_count; ++k) mentioned |= Mentions(line.operands[k], reg_);
    if (!mentioned) {
      Walk(next);
      return;
    }
    const Operand& src = line.operands[0];
    const Operand& dst = line.operands[line.operand_count - 1];
    long value = 0;
    if (line.byte && line.operand_count == 2 && !(Mentions(src, reg_) && !IsRegister(src, reg_)) &&
        !(Mentions(dst, reg_) && !IsRegister(dst, reg_))) {
      // A byte operation reads the register's low byte alone, and one that writes it clears
      // the high byte: nothing asked about is left in it then.
      bool reads = IsRegister(src, reg_) || (m != "mov" && m != "clr");
      if (reads) read_ |= static_cast<uint16_t>((view.live & 0x00FF) << view.shift);
      bool writes = IsRegister(dst, reg_) && m != "cmp" && m != "bit" && m != "tst";
      if (!writes) Walk(next);
      return;
    }
    if (line.byte && line.operand_count == 1 && IsRegister(dst, reg_) &&
        (m == "clr" || m == "tst" || m == "inc" || m == "dec" || m == "inv")) {
      if (m != "clr") read_ |= static_cast<uint16_t>((view.live & 0x00FF) << view.shift);
      if (m == "tst") Walk(next);
      return;
    }
    if (line.operand_count == 1 && IsRegister(dst, reg_) && !line.byte && m == "rra") {
      ++next.shift;
      next.live = static_cast<uint16_t>(view.live >> 1);
      Walk(next);
      return;
    }
    if (line.operand_count == 2 && IsRegister(dst, reg_) && !Mentions(src, reg_)) {
      if (m == "mov" || m == "clr") return;  // written anew: this path reads nothing more
      if (Immediate(src, &value) && !line.byte) {
        if (m == "and") {
          next.live = static_cast<uint16_t>(view.live & value);
          Walk(next);
          return;
        }
        if (m == "bis" || m == "bic") {
          next.live = static_cast<uint16_t>(view.live & ~value);
          Walk(next);
          return;
        }
        if (m == "bit") {
          read_ |= static_cast<uint16_t>((view.live & value) << view.shift);
          Walk(next);
          return;
        }
        if (m == "xor") {
          Walk(next);
          return;
        }
      }
    }
    if (line.operand_count == 1 && IsRegister(dst, reg_) && m == "clr") return;
    // The register read as a whole (a compare, a move out, an operand): every bit it holds,
    // which leaves nothing more for this path to find.
    ReadAll(view);
  }

  const std::vector<Line>& lines_;
  const std::map<std::string, size_t>& labels_;
  const int reg_;
  const uint16_t bits_;
  std::set<View> seen_;
  std::set<View> pending_;
  uint16_t read_ = 0;
  int steps_ = 0;
};

}  // namespace

uint16_t BitsRead(const std::vector<Line>& lines, const std::map<std::string, size_t>& labels,
                  size_t at, int reg, uint16_t bits) {
  if (reg < 4 || reg > 15) return bits;
  return Reader(lines, labels, reg, bits).Run(at);
}

}  // namespace i8086
