// The program's own resources: texts of the string table, icons, menus.
#pragma once
#include <windows.h>

#include <string>

namespace kit {

// The text of string-table entry `id`; "Error" when there is none.
std::string LoadText(UINT id);

}  // namespace kit
