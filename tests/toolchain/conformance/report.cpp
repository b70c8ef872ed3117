#include "tests/toolchain/conformance/report.h"

namespace {

// One line at a time; a line longer than the buffer is cut.
class Line {
 public:
  void Append(std::string_view text) {
    for (const char c : text) {
      if (length_ < sizeof(text_)) text_[length_++] = c;
    }
  }
  // Signed values as "-" and the magnitude: the digits come from shifts and masks only,
  // so that a fault in the division under test cannot garble the line that shows it.
  void AppendValue(CaseValue value) {
    uint32_t magnitude = value.bits;
    if (value.is_signed && (value.bits & 0x80000000u) != 0) {
      Append("-");
      magnitude = 0u - value.bits;
    }
    char digits[10] = {'0', 'x'};
    uint16_t count = 2;
    bool leading = true;
    for (int16_t shift = 28; shift >= 0; shift -= 4) {
      const uint16_t digit = static_cast<uint16_t>((magnitude >> shift) & 0xFu);
      if (digit == 0 && leading && shift != 0) continue;
      leading = false;
      digits[count++] = "0123456789abcdef"[digit];
    }
    Append(std::string_view(digits, count));
  }
  void Write() const {
    WriteOutput(text_, length_);
    WriteLineEnd();
  }

 private:
  char text_[100];
  uint16_t length_ = 0;
};

}  // namespace

void Report::Check(std::string_view name, const CaseValue* operands, uint16_t operand_count,
                   CaseValue value, CaseValue expected) {
  Line line;
  line.Append(name);
  for (uint16_t i = 0; i < operand_count; ++i) {
    line.Append(" ");
    line.AppendValue(operands[i]);
  }
  line.Append(" = ");
  line.AppendValue(value);
  if (value.bits != expected.bits) {
    ++failures_;
    line.Append(" expected ");
    line.AppendValue(expected);
  }
  line.Write();
}

void Report::WriteSummary() const {
  char digits[5];
  uint16_t count = 0;
  uint16_t rest = failures_;
  do {
    digits[sizeof(digits) - 1 - count++] = static_cast<char>('0' + rest % 10u);
    rest = static_cast<uint16_t>(rest / 10u);
  } while (rest != 0);
  Line line;
  line.Append("failed: ");
  line.Append(std::string_view(digits + sizeof(digits) - count, count));
  line.Write();
}
