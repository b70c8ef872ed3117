#pragma once
// The host's libstdc++ is configured for glibc on x86-64; the 16-bit build has no C
// library, so its configuration is taken with what names glibc turned off. Found before
// libstdc++'s own directories, this file wraps the real one.
//
// The real bits/os_defines.h includes glibc's <features.h>; nothing it defines concerns
// the headers the core uses, so it is skipped by defining its guard.
#define _GLIBCXX_OS_DEFINES 1
#include_next <bits/c++config.h>
// No wide characters: <cwchar> then needs no <wchar.h> and declares an mbstate_t of its
// own, which is all that char_traits asks of it.
#undef _GLIBCXX_USE_WCHAR_T
#undef _GLIBCXX_HAVE_WCHAR_H
#undef _GLIBCXX_HAVE_MBSTATE_T
