// The text of one line of a list box or of a combo box's list.
#pragma once
#include <windows.h>

#include <string>

namespace kit {

// The line's text in the program's code page; empty when there is no such line. With common
// controls 6 the lists are Unicode windows: the line is read as Unicode and converted here, since
// a narrow read of a long line through the system's conversion is not safe everywhere (Wine copies
// it through a fixed buffer of 512 characters).
std::string ListBoxText(HWND list, int index);
std::string ComboBoxText(HWND combo, int index);

}  // namespace kit
