#!/usr/bin/env python3
"""The cases of the runtime helpers' test: every multiply, divide and shift helper of
toolchain/runtime on edge values and on pseudo-random ones from a fixed seed, with the
results Python's own integers give. Division by zero gives all ones and the dividend as
remainder, signed or not; shift counts are taken modulo the width.

  cases.py OUT_DIR     writes OUT_DIR/cases0.S, cases1.S, ...: one program's worth each

Each case is seven words: the helper's number in driver.S's table, AX, DX, BX and
__msp_r15 on entry, and AX and DX as they must come back (DX only for 32-bit results).
"""
import random
import sys

CASES_PER_PROGRAM = 4000
MASK16, MASK32 = 0xFFFF, 0xFFFFFFFF
(MPYI, DIVU, REMU, DIVI, REMI, MPYL, DIVUL, REMUL, DIVLI, REMLI,
 SLLL, SRLL, SRAL, SLLI, SRLI, SRAI) = range(16)


def signed(value, bits):
    value &= (1 << bits) - 1
    return value - (1 << bits) if value >> (bits - 1) else value


def truncating_division(a, b):
    quotient = abs(a) // abs(b)
    if (a < 0) != (b < 0):
        quotient = -quotient
    return quotient, a - quotient * b


def divisions(a, b, bits):
    """(unsigned quotient, remainder, signed quotient, remainder) of the helpers."""
    if b == 0:
        return -1, a, -1, a
    signed_q, signed_r = truncating_division(signed(a, bits), signed(b, bits))
    return a // b, a % b, signed_q, signed_r


def main():
    random.seed(26)
    cases = []

    def case(helper, ax, dx, bx, r15, result):
        cases.append((helper, ax, dx, bx, r15, result & MASK16, (result >> 16) & MASK16))

    edges16 = [0, 1, 2, 3, 7, 10, 0xFF, 0x100, 0x1234, 0x7FFF, 0x8000, 0x8001, 0xFFFE, 0xFFFF]
    edges32 = [0, 1, 2, 3, 10, 0xFFFF, 0x10000, 0x10001, 0x1FFFF, 0x20000, 0x12345678,
               0x7FFFFFFF, 0x80000000, 0x80000001, 0x8000FFFF, 0xFEDCBA98, 0xFFFF0000,
               0xFFFFFFFE, 0xFFFFFFFF]
    values16 = edges16 + [random.getrandbits(16) for _ in range(6)]
    values32 = (edges32 + [random.getrandbits(32) for _ in range(6)] +
                [random.getrandbits(17) for _ in range(3)])
    for a in values16:
        for b in values16:
            case(MPYI, a, b, 0, 0, a * b)
            for helper, result in zip((DIVU, REMU, DIVI, REMI), divisions(a, b, 16)):
                case(helper, a, b, 0, 0, result)
    for a in values32:
        for b in values32:
            args = (a & MASK16, a >> 16, b & MASK16, b >> 16)
            case(MPYL, *args, a * b)
            for helper, result in zip((DIVUL, REMUL, DIVLI, REMLI), divisions(a, b, 32)):
                case(helper, *args, result)
    for a in values32[:20]:
        for count in range(40):
            args = (a & MASK16, a >> 16, count, 0)
            case(SLLL, *args, a << (count % 32))
            case(SRLL, *args, a >> (count % 32))
            case(SRAL, *args, signed(a, 32) >> (count % 32))
        low = a & MASK16
        for count in range(20):
            case(SLLI, low, count, 0, 0, (low << (count % 16)) & MASK16)
            case(SRLI, low, count, 0, 0, low >> (count % 16))
            case(SRAI, low, count, 0, 0, signed(low, 16) >> (count % 16))

    for number, first in enumerate(range(0, len(cases), CASES_PER_PROGRAM)):
        with open(f"{sys.argv[1]}/cases{number}.S", "w") as out:
            out.write("        .data\n        .globl cases, cases_end\ncases:\n")
            for row in cases[first:first + CASES_PER_PROGRAM]:
                out.write("        .word " + ", ".join(str(v) for v in row) + "\n")
            out.write("cases_end:\n        .section .note.GNU-stack, \"\", @progbits\n")


if __name__ == "__main__":
    main()
