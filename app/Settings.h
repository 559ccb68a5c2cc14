// Every user setting of the bar, with the values it has before anything is read.
#pragma once
#include <cstdint>
#include <string>

#include "hotkeys/HotKeySpec.h"

namespace app {

enum class Orientation { Horizontal, Vertical };
enum class TitleMode { No = 0, Yes = 1, Popup = 2, Both = 3 };
enum class DateFormat { American = 1, Canadian = 2, Text = 3 };
enum class ChimeType { None = 0, Hourly = 1, Quarterly = 2, Halfly = 3 };
enum class FolderTabs { None = 0, Top = 1, Left = 2 };
enum class AutoSize { Vertical = 0, Horizontal = 1, None = 2 };

// A logical font as the settings keep it; fields a font does not name are zero.
struct FontSetting {
    int height = 0;
    int weight = 0;
    std::string face;  // at most 31 characters
    std::uint8_t italic = 0;
    std::uint8_t pitchAndFamily = 0;
    std::uint8_t charSet = 0;
    bool operator==(const FontSetting& o) const {
        return height == o.height && weight == o.weight && face == o.face && italic == o.italic &&
               pitchAndFamily == o.pitchAndFamily && charSet == o.charSet;
    }
};

struct SettingsRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SettingsRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Capacities of the text settings.
constexpr std::size_t kFontFaceCapacity = 31;
constexpr std::size_t kNotesPathCapacity = 259;
constexpr std::size_t kSoundFileCapacity = 250;

// Font heights as read, in pixels (a LOGFONT's: negative for the character height, 0 for the
// face's own): anything beyond 6 to 72 points at 96 pixels an inch is brought back within them.
constexpr int kMinFontPixels = 8;
constexpr int kMaxFontPixels = 96;
constexpr int SaneFontHeight(int height) {
    if (height == 0) return 0;
    const int size = height < 0 ? (height < -kMaxFontPixels ? kMaxFontPixels : -height)
                                : (height > kMaxFontPixels ? kMaxFontPixels : height);
    const int sane = size < kMinFontPixels ? kMinFontPixels : size;
    return height < 0 ? -sane : sane;
}

// A position value that was never stored.
constexpr int kUnsetPosition = 9999;
constexpr int kTitleRowHeight = 15;

struct Settings {
    // The icon size of the system, which several defaults follow (the icon cells the nearest of the
    // sizes they can have).
    Settings(int systemIconWidth, int systemIconHeight);

    // The bar's saved place; the width leaves out a vertical tab strip, the height a horizontal one.
    int mainLeft = kUnsetPosition;
    int mainTop = kUnsetPosition;
    int mainWidth = kUnsetPosition;
    int mainHeight = kUnsetPosition;
    bool HasSavedPosition() const {
        return mainLeft != kUnsetPosition && mainTop != kUnsetPosition && mainWidth != kUnsetPosition &&
               mainHeight != kUnsetPosition;
    }

    Orientation orientation = Orientation::Horizontal;
    bool topMost = true;
    bool minimizeWin = false;
    TitleMode showTitles = TitleMode::No;
    int titleRowHeight = 0;
    bool singleLClick = false;
    bool singleRClick = false;
    bool clockTool = true;   // the clock tool window exists
    bool memoryTool = true;  // the memory tool window exists
    bool twelveHour = true;
    DateFormat dateFormat = DateFormat::American;
    bool resToolIsGraph = false;
    bool halfHeightCaption = true;  // the caption style of the next start
    bool memToolIsGraph = false;
    bool customizedMinimize = false;

    // The activation hot key; the keyboard-hook library reads this very record.
    hotkeys::HotKeySpec hotKey = hotkeys::DefaultHotKeySpec();

    FontSetting largeFont{18, 700, "Times New Roman", 0, 0x12, 0};
    FontSetting smallFont{14, 0, "Times New Roman", 0, 0x12, 0};
    FontSetting titleFont{12, 0, "Arial", 0, 0x22, 0};
    FontSetting notesFont{18, 0, "Times New Roman", 0, 0x12, 0};
    FontSetting tabFont{12, 1, "Arial", 0, 0x22, 0};
    FontSetting asciiFont{18, 0, "", 0, 0x11, 255};  // never stored

    SettingsRect iconizedRect;
    int iconSize;        // 16, 24, 32 or 48
    int iconCellWidth;
    int iconCellHeight;

    std::string runSound;
    std::string chimeSound;
    std::string warningSound;
    ChimeType chimeType = ChimeType::None;
    std::string notesPath;  // ends in a backslash once set
    bool configTool = true;  // the preferences tool's window exists
    int memWarning = 0;      // percent
    std::uint32_t perfTimer = 2000;  // milliseconds
    bool perfNumerical = false;
    bool perfUsage = true;
    bool alwaysShowPerf = true;
    FolderTabs folderTabs = FolderTabs::None;
    AutoSize autoSize = AutoSize::None;
    bool dClickGroup = false;
    bool hideGroups = false;
    bool autoHide = false;
    std::string mainGroupName = "Main";
    bool confirmExit = true;
    bool returnToTop = false;
    bool noteFirstLine = false;
    bool disableICache = false;
};

}  // namespace app
