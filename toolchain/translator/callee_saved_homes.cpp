#include "toolchain/translator/callee_saved_homes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace i8086 {
namespace {

using msp430::Line;
using msp430::LineKind;
using msp430::OperandMode;

bool SavesCalleeRegister(const Line& line, const char* mnemonic) {
  return line.kind == LineKind::kInstruction && line.mnemonic == mnemonic && !line.byte &&
         line.operand_count == 1 && line.operands[0].mode == OperandMode::kRegister &&
         line.operands[0].reg >= 4 && line.operands[0].reg <= 10;
}

// The pushes of callee-saved registers that open a function and the pops that close each
// of its returns, in one order, so that the memory words stand together and the translator
// saves and restores them with one call each. Only the pops read the
// saved slots, so their order is free as long as every return pops the reverse; a
// function whose returns do not all give back the same set is left as it is.
void PutSavesInOneOrder(std::vector<Line>* lines, size_t start, size_t end) {
  size_t first = start;
  while (first < end && (*lines)[first].kind != LineKind::kInstruction) ++first;
  size_t prologue_end = first;
  while (prologue_end < end && SavesCalleeRegister((*lines)[prologue_end], "push")) ++prologue_end;
  if (prologue_end - first < 2) return;
  auto set_of = [&](size_t from, size_t to) {
    std::vector<int> regs;
    for (size_t i = from; i < to; ++i) regs.push_back((*lines)[i].operands[0].reg);
    std::sort(regs.begin(), regs.end());
    return regs;
  };
  const std::vector<int> saved = set_of(first, prologue_end);
  std::vector<std::pair<size_t, size_t>> epilogues;
  for (size_t i = prologue_end; i < end; ++i) {
    if (!SavesCalleeRegister((*lines)[i], "pop")) continue;
    size_t run_end = i;
    while (run_end < end && SavesCalleeRegister((*lines)[run_end], "pop")) ++run_end;
    bool returns = run_end < end && (*lines)[run_end].kind == LineKind::kInstruction &&
                   (*lines)[run_end].mnemonic == "ret";
    if (!returns || set_of(i, run_end) != saved) return;
    epilogues.emplace_back(i, run_end);
    i = run_end;
  }
  // Pushed: the memory words R8 down to R4, then R9 and R10; popped in reverse, so that the
  // memory words come last, just before the return.
  std::vector<int> pushed;
  for (int reg : {8, 7, 6, 5, 4, 9, 10}) {
    if (std::find(saved.begin(), saved.end(), reg) != saved.end()) pushed.push_back(reg);
  }
  auto assign = [&](size_t from, size_t to, bool reverse) {
    std::vector<int> regs = pushed;
    if (reverse) std::reverse(regs.begin(), regs.end());
    for (size_t i = from; i < to; ++i) (*lines)[i].operands[0].reg = regs[i - from];
  };
  assign(first, prologue_end, false);
  for (auto [from, to] : epilogues) assign(from, to, true);
}

}  // namespace

void GiveBusiestCalleeSavedTheRegisters(std::vector<Line>* lines) {
  constexpr int kFirst = 4;
  constexpr int kLast = 10;
  auto starts_function = [&](size_t i) {
    const Line& line = (*lines)[i];
    return line.kind == LineKind::kDirective && line.mnemonic == ".type" &&
           line.text.find("@function") != std::string::npos;
  };
  size_t start = 0;
  while (start < lines->size() && !starts_function(start)) ++start;
  while (start < lines->size()) {
    size_t end = start + 1;
    while (end < lines->size() && !starts_function(end)) ++end;
    std::array<int, 16> uses{};
    for (size_t i = start; i < end; ++i) {
      const Line& line = (*lines)[i];
      if (line.kind != LineKind::kInstruction) continue;
      for (int k = 0; k < line.operand_count; ++k) {
        int reg = line.operands[k].reg;
        if (reg >= kFirst && reg <= kLast) ++uses[reg];
      }
    }
    // Busiest first; ties keep the back end's own order (R10, R9, ... R4).
    std::array<int, kLast - kFirst + 1> order{};
    for (int i = 0; i <= kLast - kFirst; ++i) order[i] = kLast - i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return uses[a] > uses[b]; });
    std::array<int, 16> renamed{};
    for (int i = 0; i < 16; ++i) renamed[i] = i;
    for (int i = 0; i <= kLast - kFirst; ++i) renamed[order[i]] = kLast - i;
    for (size_t i = start; i < end; ++i) {
      Line& line = (*lines)[i];
      if (line.kind != LineKind::kInstruction) continue;
      for (int k = 0; k < line.operand_count; ++k) {
        int& reg = line.operands[k].reg;
        if (reg >= kFirst && reg <= kLast) reg = renamed[reg];
      }
    }
    PutSavesInOneOrder(lines, start, end);
    start = end;
  }
}

}  // namespace i8086
