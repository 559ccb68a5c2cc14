// The shared drawing objects of the shell: fonts, brushes, the shadow pen and icons. Every window
// that draws is handed this; the objects are made and remade here only, so a font changed in the
// preferences or by a move to a monitor of another DPI is the same one everywhere.
#pragma once
#include <windows.h>

#include <functional>

#include "app/BarItem.h"
#include "app/Settings.h"
#include "kit/Handles.h"

namespace shell {

class Palette {
public:
    // `settings` gives the fonts and the icon size; it must outlive the palette.
    explicit Palette(const app::Settings& settings);
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

    // ---- making and remaking ----
    // The brushes and the pen for the colour mode (mono draws capacity in black and white).
    void CreateDrawingObjects(bool mono);
    // The program, default and note window icons.
    void LoadIcons();
    // The DPI the fonts are made for from now on.
    void SetDpi(int dpi) { dpi_ = dpi; }
    int Dpi() const { return dpi_; }
    // The caption font for the system's caption height at this DPI.
    void CreateCaptionFont(int systemCaptionHeight);
    // Every font from its setting, the tab font last; then `fontsMade` is told (the notes and the
    // bar measure with the new fonts).
    void CreateFonts();
    void OnFontsMade(std::function<void()> fontsMade) { fontsMade_ = std::move(fontsMade); }
    // One font made anew from its setting; the notes font makes them all, as the default note font
    // is made where the others are.
    enum class AppFont { Large, Small, Title, Notes };
    void RecreateFont(AppFont font);
    // The ASCII list font made anew from its setting; the old one is gone.
    HFONT RecreateAsciiFont();
    // A new tab font for the tab style (turned upwards for the left strip).
    HFONT RecreateTabFont();
    // From now on the buttons' icons are made at the icon size the settings hold now.
    void FixIconImageSize() { iconImageSize_ = settings_.iconSize; }
    // The end of the bar: the fonts go first, the icons and brushes when no window is left.
    void ReleaseFonts();
    void ReleaseDrawingObjects();

    // ---- what windows draw with ----
    HFONT CaptionFont() const { return captionFont_.get(); }
    HFONT LargeFont() const { return largeFont_.get(); }
    HFONT SmallFont() const { return smallFont_.get(); }
    HFONT TitleFont() const { return titleFont_.get(); }
    HFONT TabFont() const { return tabFont_.get(); }
    HFONT AsciiFont() const { return asciiFont_.get(); }

    HBRUSH BlackBrush() const { return blackBrush_.get(); }
    HBRUSH DarkGreyBrush() const { return darkGreyBrush_.get(); }
    HBRUSH HighBrush() const { return highBrush_.get(); }  // used capacity
    HBRUSH LowBrush() const { return lowBrush_.get(); }    // free capacity
    HPEN ShadowPen() const { return shadowPen_.get(); }
    // The brushes are black and white: capacity gauges leave their used part undrawn.
    bool Mono() const { return mono_; }

    HICON DefaultIcon() const { return defaultIcon_.get(); }
    HICON ProgramIcon() const { return programIcon_.get(); }
    HICON NoteWindowIcon() const { return noteWindowIcon_.get(); }
    // The built-in picture of a tool item, loaded at its first use; null for tools that draw
    // themselves. Loading is not a change anyone sees, so it is allowed on a const palette.
    HICON ToolIcon(app::ToolId tool) const;
    // The size the buttons' icons are made at: the icon size the settings were read with. A size
    // chosen later draws these at the new size until the next start, and the icon cache keeps
    // the size its records were made at.
    int IconImageSize() const { return iconImageSize_ > 0 ? iconImageSize_ : settings_.iconSize; }

private:
    kit::Font MakeFont(const app::FontSetting& font, int escapement = 0) const;

    const app::Settings& settings_;
    int dpi_ = 96;
    bool mono_ = false;
    int iconImageSize_ = 0;  // fixed once the settings are read
    std::function<void()> fontsMade_;

    kit::Font captionFont_, largeFont_, smallFont_, titleFont_, tabFont_, asciiFont_;
    kit::Brush blackBrush_, darkGreyBrush_, highBrush_, lowBrush_;
    kit::Pen shadowPen_;
    kit::Icon programIcon_, defaultIcon_, noteWindowIcon_;
    mutable kit::Icon runIcon_, exitIcon_, noteIcon_, groupIcon_, printIcon_, configIcon_;
};

}  // namespace shell
