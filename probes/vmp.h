#pragma once
// The Voyetra VMP sound driver on interrupt 7Fh.
#include <cstdint>

// 0 when a VMP driver answered, 3 when nothing is installed on interrupt 7Fh (then the
// interrupt is not issued), otherwise the AX the service routine left.
int16_t DetectVmpDriver();
