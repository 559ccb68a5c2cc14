/*
 * Loads the product's texts from resources and hands them with the icon to ShellAboutA, keeping
 * the strings alive until that modal dialog closes.
 */
#include "bar/AboutBox.h"

#include <shellapi.h>

#include "kit/Resources.h"
#include "resource.h"

namespace bar {

AboutTexts MakeAboutTexts() {
    return AboutTexts{kit::LoadText(IDS_ABOUT_PRODUCT) + "# ",
                      kit::LoadText(IDS_PRODUCT) + "\n" + kit::LoadText(IDS_ABOUT_NOTICE)};
}

void ShowAbout(HWND bar, HICON icon) {
    const AboutTexts texts = MakeAboutTexts();
    ::ShellAboutA(bar, texts.application.c_str(), texts.other.c_str(), icon);
}

}  // namespace bar
