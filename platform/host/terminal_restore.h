#pragma once
// Puts the terminal back as the program found it on every way out. The normal end goes
// through the curses library; a signal (Ctrl+C, kill, hang-up, a crash) cannot call it
// safely, so the bytes that undo the screen and the saved terminal modes are kept ready
// and the signal's handler only writes them, restores the modes and lets the signal
// take its ordinary course.
#include <string>

namespace terminal_restore {

// Remembers the terminal's modes as they are now, before the screen is taken.
void SaveModes();

// Puts the saved modes back: for a refusal to start after the curses library has read
// the terminal's description, which already changes them (no echo, no CR to NL), and
// has sent nothing yet.
void RestoreModes();

// The bytes that leave the full-screen mode (alternate screen, hidden cursor, colours,
// keypad and mouse reporting), built from the terminal's description once it is known.
void SetUndoBytes(std::string bytes);

// Installs the handlers for SIGINT, SIGTERM, SIGHUP, SIGQUIT and the crash signals.
void InstallSignalHandlers();

// From now on a signal needs no more than the modes restored (the library has ended its
// screen itself).
void ScreenEnded();

}  // namespace terminal_restore
