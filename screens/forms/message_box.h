#pragma once
// The modal message box with its single "OK" button.
#include <cstdint>
#include <string_view>

enum class MessageBoxStyle : int16_t { OkOnly = 0 };

// Shows `text` under `title`, centred, and returns when the user has closed it (OK,
// Enter, Esc or the box's system menu). Returns the chosen button: 1, "OK".
int16_t ShowMessageBox(std::string_view text, MessageBoxStyle style, std::string_view title);
