#pragma once
// What a character is to the layouts and to the access keys. Always inline: the layouts
// ask them of every character they pass, and a call costs more than the test.

[[gnu::always_inline]] constexpr bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
[[gnu::always_inline]] constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
[[gnu::always_inline]] constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
