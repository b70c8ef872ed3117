/*
 * Turns an MSP430 register number into a pointer to a constant record, through a table indexed by
 * that number.
 */
#include "toolchain/translator/register_map.h"

namespace i8086 {
namespace {

constexpr RegisterHome kStack{"%sp", nullptr, nullptr, false, false};
// SaveRun and RestoreRun skip six characters of this symbol to name their helpers ("__msp_r4"
// gives "r4"), so the prefix must keep that length.
constexpr RegisterHome kR4{"__msp_r4", "__msp_r4", "__msp_r4+1", true, false};
constexpr RegisterHome kR5{"__msp_r5", "__msp_r5", "__msp_r5+1", true, false};
constexpr RegisterHome kR6{"__msp_r6", "__msp_r6", "__msp_r6+1", true, false};
constexpr RegisterHome kR7{"__msp_r7", "__msp_r7", "__msp_r7+1", true, false};
constexpr RegisterHome kR8{"__msp_r8", "__msp_r8", "__msp_r8+1", true, false};
// BP, like SI, has no byte halves: byte operations see null here and go through CX or the staging
// word.
constexpr RegisterHome kR9{"%bp", nullptr, nullptr, false, true};
constexpr RegisterHome kR10{"%si", nullptr, nullptr, false, true};
constexpr RegisterHome kR11{"__msp_r11", "__msp_r11", "__msp_r11+1", true, false};
constexpr RegisterHome kR12{"%ax", "%al", "%ah", false, false};
constexpr RegisterHome kR13{"%dx", "%dl", "%dh", false, false};
constexpr RegisterHome kR14{"%bx", "%bl", "%bh", false, true};
constexpr RegisterHome kR15{"__msp_r15", "__msp_r15", "__msp_r15+1", true, false};

// The position is the register number, so order matters; null makes GeneralRegister fail.
constexpr const RegisterHome* kHomes[16] = {
    nullptr, &kStack, nullptr, nullptr, &kR4,  &kR5,  &kR6,  &kR7,
    &kR8,    &kR9,    &kR10,   &kR11,   &kR12, &kR13, &kR14, &kR15,
};

}  // namespace

// Out-of-range numbers, such as the -1 Emulate gives an immediate, yield null too; Base
// dereferences the result unchecked, so MemoryOf calls GeneralRegister first.
const RegisterHome* HomeOf(int msp430_register) {
  return msp430_register >= 0 && msp430_register < 16 ? kHomes[msp430_register] : nullptr;
}

}  // namespace i8086
