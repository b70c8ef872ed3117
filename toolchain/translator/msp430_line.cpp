#include "toolchain/translator/msp430_line.h"

#include <cctype>
#include <charconv>

namespace msp430 {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The comment starts at the first ';' outside a string.
std::string_view StripComment(std::string_view s) {
  bool quoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && quoted) {
      ++i;
    } else if (s[i] == '"') {
      quoted = !quoted;
    } else if (s[i] == ';' && !quoted) {
      return s.substr(0, i);
    }
  }
  return s;
}

int RegisterNumber(std::string_view name) {
  if (name == "pc") return 0;
  if (name == "sp") return 1;
  if (name == "sr") return 2;
  if (name == "cg") return 3;
  if (name.size() < 2 || name.size() > 3 || name[0] != 'r') return -1;
  int n = 0;
  for (char c : name.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    n = n * 10 + (c - '0');
  }
  return n <= 15 ? n : -1;
}

bool ParseOperand(std::string_view s, Operand* op) {
  s = Trim(s);
  if (s.empty()) return false;
  if (s[0] == '#' || s[0] == '&') {
    op->mode = s[0] == '#' ? OperandMode::kImmediate : OperandMode::kAbsolute;
    op->expr = std::string(Trim(s.substr(1)));
    return !op->expr.empty();
  }
  if (s[0] == '@') {
    bool increment = s.back() == '+';
    std::string_view name = increment ? s.substr(1, s.size() - 2) : s.substr(1);
    op->reg = RegisterNumber(name);
    op->mode = increment ? OperandMode::kAutoIncrement : OperandMode::kIndirect;
    return op->reg >= 0;
  }
  if (s.back() == ')') {
    size_t open = s.rfind('(');
    if (open == std::string_view::npos) return false;
    op->reg = RegisterNumber(s.substr(open + 1, s.size() - open - 2));
    op->expr = std::string(Trim(s.substr(0, open)));
    op->mode = OperandMode::kIndexed;
    return op->reg >= 0 && !op->expr.empty();
  }
  op->reg = RegisterNumber(s);
  op->mode = OperandMode::kRegister;
  return op->reg >= 0;  // a bare symbol (PC-relative) is not a form the back end prints
}

// Splits operands at commas outside parentheses and strings.
bool SplitOperands(std::string_view s, Line* line) {
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && s[i] == '(') ++depth;
    if (i < s.size() && s[i] == ')') --depth;
    if (i == s.size() || (s[i] == ',' && depth == 0)) {
      if (line->operand_count == 2) return false;
      if (!ParseOperand(s.substr(start, i - start), &line->operands[line->operand_count])) {
        return false;
      }
      ++line->operand_count;
      start = i + 1;
    }
  }
  return true;
}

}  // namespace

bool ParseNumber(std::string_view s, long* value) {
  if (s.empty()) return false;
  bool negative = s[0] == '-';
  if (negative || s[0] == '+') s.remove_prefix(1);
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  *value = negative ? -v : v;
  return true;
}

bool ParseLine(std::string_view source, int number, Line* line, std::string* error) {
  *line = Line{};
  line->number = number;
  std::string_view s = Trim(StripComment(source));
  if (s.empty()) return true;
  // A label stands alone on its line in the back end's output.
  if (s.back() == ':' && s.find_first_of(" \t\"") == std::string_view::npos) {
    line->kind = LineKind::kLabel;
    line->label = std::string(s.substr(0, s.size() - 1));
    return true;
  }
  size_t space = s.find_first_of(" \t");
  std::string_view word = s.substr(0, space);
  std::string_view rest = space == std::string_view::npos ? "" : Trim(s.substr(space));
  if (word[0] == '.') {
    line->kind = LineKind::kDirective;
    line->mnemonic = std::string(word);
    line->text = std::string(rest);
    return true;
  }
  line->kind = LineKind::kInstruction;
  if (word.size() > 2 && (word.ends_with(".b") || word.ends_with(".w"))) {
    line->byte = word.ends_with(".b");
    word.remove_suffix(2);
  }
  line->mnemonic = std::string(word);
  // A jump's operand is its label.
  if (word[0] == 'j' && !rest.empty()) {
    line->operand_count = 1;
    line->operands[0].mode = OperandMode::kImmediate;
    line->operands[0].expr = std::string(rest);
    return true;
  }
  if (!rest.empty() && !SplitOperands(rest, line)) {
    *error = "operands not understood: " + std::string(rest);
    return false;
  }
  return true;
}

}  // namespace msp430
