// Live GDI and USER objects of this process, counted by kind. The test program is linked so that
// every call the shell makes to create or destroy one of them goes through a counting wrapper
// first (Wine's own resource figures are always 0), so the shell needs no hook of its own.
#pragma once
#include <array>
#include <string>

namespace handles {

enum Kind { Font, Brush, Pen, Bitmap, Region, DC, Icon, Cursor, Menu, Window, Hook, Timer, ThreadWindows, KindCount };

const char* KindName(Kind kind);

using Counts = std::array<int, KindCount>;

// What lives now. Windows, menus and window timers that went with a destroyed window are dropped
// here; ThreadWindows counts every window of this thread, made by the shell or not.
Counts Live();

// "Font 3 -> 4, Timer 1 -> 0" for each kind that differs; empty when none does.
std::string Differences(const Counts& before, const Counts& after);

}  // namespace handles
