// The About box: the system's own, with the product's texts and icon.
#pragma once
#include <windows.h>

#include <string>

namespace bar {

// The two texts handed to ShellAboutA. The "#" makes the title read "About" and the product.
struct AboutTexts {
    std::string application;
    std::string other;
};
AboutTexts MakeAboutTexts();

void ShowAbout(HWND bar, HICON icon);

}  // namespace bar
