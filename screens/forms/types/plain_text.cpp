#include "screens/forms/types/plain_text.h"

bool IsPlainTextAtRunTime(std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  // Four characters a turn. (w - 0x0E0E0E0E) & ~w has a top bit set exactly when some
  // byte of w is below 14, and the same with 0x01010101 after an exclusive or with
  // "&&&&" when some byte is an "&". From the first word that holds one, the characters
  // are looked at one by one.
  for (; end - at >= 4; at += 4) {
    uint32_t word;
    __builtin_memcpy(&word, at, sizeof word);
    const uint32_t amp = word ^ 0x26262626u;
    if ((((word - 0x0E0E0E0Eu) & ~word) | ((amp - 0x01010101u) & ~amp)) & 0x80808080u) break;
  }
  for (; at != end; ++at) {
    if (*at == '&' || static_cast<unsigned char>(*at) <= '\r') return false;
  }
  return true;
}
